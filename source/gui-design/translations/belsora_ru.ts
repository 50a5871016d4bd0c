<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>Вывести</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резерв. копия</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Юстировки</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Тесты</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>События запуска</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>Весы</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Информация о весах</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>Сервис и поддержка</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>Идентификация весов</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>Текущий пользователь</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>ПО – значимое для OIML</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>ПО - прочее</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ПО</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратура</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>Сведения о лицензиях</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>Сервисная информация</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>Контакт сервисной службы</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Заявка на сервис</translation>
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
        <translation>Помощь в выравнивании</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Заблокировать весы</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>Помощь в выравнивании</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
</context>
<context>
    <name>BluetoothPairingConnectingDevicesScreenScreen</name>
    <message>
        <source>Connecting with the device, please wait...</source>
        <translation>Подключение к устройству, подождите...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Поиск устройств...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> образцов</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> образец</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> завершено</translation>
    </message>
</context>
<context>
    <name>DynamicWeighing_ResultView</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершить</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>Лицензионное соглашение с конечным пользователем</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>Лицензионное соглашение можно прочитать в любое время в разделе «Информация о весах».</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>Копия также прилагается к документации, поставляемой с весами.</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>Я принимаю условия лицензионного соглашения</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>образцов</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>образец</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>Весы</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Интерфейсы</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>Устройства /
принтеры</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Службы</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>Взвешивание / качество</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>Дата / время / язык</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Экран / Glimbar / звук</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Экран / звук</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>Выполнять юстировки</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Выполнять тесты</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Настраивать приложения</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Отменять результаты</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Просматривать историю</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Управление качеством</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>Активно (все)</translation>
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
        <source>Group name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>Назначенные пользователи</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>Права на действия</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Запускать приложения</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>Права на общую настройку</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 символа - уникальное имя</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>за %n час до теста</numerusform>
            <numerusform>за %n часа до теста</numerusform>
            <numerusform>за %n часов до теста</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильно</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Немедленно</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>Автоматически, стабильно (без нуля)</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>Автоматически, стабильно (с нулём)</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>Автоматически, стабильно</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>Без нуля</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>С нулём</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Кабель отключён</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Сканер штрихкодов</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Второй дисплей</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Педаль</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Ввод в позицию курсора</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Служба QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Весы Trovanelle</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Преобразователь USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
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
        <translation>600 бит/с</translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation>1200 бит/с</translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation>2400 бит/с</translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation>4800 бит/с</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 бит/с</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 бит/с</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 бит/с</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 бит/с</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 бит/с</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/чёт</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/нечёт</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/нет</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/нет</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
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
        <translation>1 бит</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 бита</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Команды Dazudorez 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Команды Dazudorez 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>ПРОБЕЛ</translation>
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
        <translation>Классические весы</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>Настройки весов</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Настройки приложения</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>Настройки качества</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Собственный</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Взвешивание</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>Счёт штук</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Взвешивание в процентах</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Рецептура</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Динамическое взвешивание</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Дифференциальное взвешивание</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Проверка пипеток</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Контрольное взвешивание</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>Умножение на свободный коэффициент</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>Деление на свободный коэффициент</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Регулярная проверка</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Суммирование</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Обратное взвешивание</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Производство</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Тест чувствительности</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Тест повторяемости</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Тест внецентренной нагрузки</translation>
    </message>
    <message>
        <source>SanityCheck test</source>
        <translation>Тест SanityCheck</translation>
    </message>
    <message>
        <source>KORB</source>
        <translation>KORB</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Внешняя юстировка</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Внутренняя юстировка</translation>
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
        <translation>Тест Brevolt</translation>
    </message>
    <message>
        <source>Touch screen adjustment</source>
        <translation>Юстировка сенсорного экрана</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>Юстировка эл. выравнивания</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>Тест мотора юстировки</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>Pive в режиме пользователя</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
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
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>Общий</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Профиль 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Профиль 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AcceptanceRangeSettingPresenter_C</name>
    <message>
        <source>Acceptance range in ± %</source>
        <translation>Диапазон допуска в ± %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>Взвешивание</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Счёт штук</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>Взвешивание
в процентах</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>Рецеп-
тура</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>Динамич.
взвешивание</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>Дифференц.
взвешивание</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>Проверка
пипеток</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>Контрольное
взвешивание</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>Взвешивание
с коэфф.</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Суммирование</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>Обратное
взвешивание</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>Повторяе-
мость</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Внецентренная нагрузка</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Внешняя</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутренняя</translation>
    </message>
    <message>
        <source>External
(OFF)</source>
        <translation>Внешняя
(ВЫКЛ)</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>Внутренняя
(ВЫКЛ)</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Все ВЫКЛ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>Имя поля</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>Старое значение</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Новое значение</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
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
        <source>Level center adjustment done</source>
        <translation>Юстировка центра уровня выполнена</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>Юстировка центра уровня отменена</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>Пароль пользователя изменён</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>Сброс весов</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>Дата/время изменены</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>Формат даты и времени изменён</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>Формат даты/времени</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Включение</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>Пользователь создан</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>Пользователь удалён</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>Пользователь изменён</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Назначенная группа</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Язык пользователя</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Запускать приложения</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>Выполнять юстировки</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Выполнять тесты</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Настраивать приложения</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Просматривать историю</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Отменять результаты</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Управление качеством</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Обратное взвешивание</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Контрольное взвешивание</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Счёт штук</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Дифференциальное взвешивание</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Динамическое взвешивание</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Взвешивание с коэффициентом</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Рецептура</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Взвешивание в процентах</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Проверка пипеток</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Суммирование</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Взвешивание</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>Группа изменена</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Юстировка изменена</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Юстировка</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Профиль взвешивания</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>Стратегия юстировки</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Внешняя юстировка</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Внутренняя юстировка</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Тест «до юстировки»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Тест «после юстировки»</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>Состояние контр. предела</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Контрольный предел</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Предупредительный предел</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>Состояние предупр. предела</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Обработка ошибок</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Планирование</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Запуск после изменения температуры</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Запуск после выравнивания</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Запуск после включения</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>График планирования</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Время запуска</translation>
    </message>
    <message>
        <source>state</source>
        <translation>состояние</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Предпочтительные дни</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Номинальный вес</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Класс гири</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>Состояние обработки ошибок</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>Состояние планирования</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Тип планирования</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Предпочтительный день</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Повторение дня</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>Регулярная проверка изменена</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Регулярная проверка</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Тест чувствительности</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Тарировать ёмкость</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>Контрольная точка 1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>Состояние контрольной точки 2</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>Контрольная точка 2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Тест повторяемости</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>Число повторений</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Тест внецентренной нагрузки</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>Контрольная гиря создана</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Контрольная гиря</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>Контрольная гиря удалена</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>Контрольная гиря изменена</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>Имя контрольной гири</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID контрольной гири</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID набора гирь</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Фактический вес</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>Состояние даты след. калибровки</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Дата следующей калибровки</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Класс мин. навески</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Контрольные гири</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>Профиль взвешивания изменён</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>Состояние профиля взвешивания %1</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Имя профиля</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Состояние мин. веса нетто</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Минимальный вес нетто</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Режим взвешивания</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Компенсация дрейфа нуля</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Выдача значения</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Дискретность индикации</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>Состояние индикатора</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Текст индикатора</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>Цвет индикатора</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>Состояние сертификата калибровки</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID сертификата калибровки</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>Дата и время изменены</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>Управление пользователями включено</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>Управление пользователями выключено</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>Весы заблокированы регулярной проверкой</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>Весы заблокированы юстировкой</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>Весы заблокированы пользователем</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Весы разблокированы</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Юстировка центра уровня</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Включение весов</translation>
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
        <source>First</source>
        <translation>Первый</translation>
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
        <source>Daily</source>
        <translation>Ежедневно</translation>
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
        <source>Twice a year</source>
        <translation>Два раза в год</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Очень быстро</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Быстро и надёжно</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Надёжно</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Очень надёжно</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Без юстировки</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Универсальный</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Дозирование</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Режим датчика</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceOverviewPresenter_C</name>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Физическое подключение</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Биты/чётность</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Управление потоком</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Стоповый бит</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Название продукта</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Тара</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Вывести / старт / продолжить</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Функция</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB-устройство</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип устройства</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>Класс мин. навески</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>Физическое подключение</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>Стратегия юстировки</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Без юстировки</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Внешняя юстировка</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Внутренняя юстировка</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Контрольный</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Предупредит.</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± Контрольный предел в %</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± Предупредительный предел в %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>Обработка ошибок</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>Функция автоматически блокирует весы при неудачной юстировке.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>Функция недоступна.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Включите управление пользователями, чтобы работать с этой функцией.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>Изменение температуры</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Время (по расписанию)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Собственный</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Не выровнены</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Спецификация</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Управ-
ление</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>Юстировка внешняя</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>Юстировка внутренняя</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Настройка отчёта</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Профиль взвешивания</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Минимальный вес нетто</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Верхний и нижний колонтитулы</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Информация о весах</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Информация о качестве</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>Весы отъюстированы</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Температура ячейки</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Начало юстировки</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID контрольной гири</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Класс гири</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Номинальный вес</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Фактический вес</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Дата следующей калибровки</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID набора гирь</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Тип контрольной гири</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Класс мин. навески</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Предупредительный предел</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Контрольный предел</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Отклонение теста «до юстировки»</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Результат теста «до юстировки»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Отклонение теста «после юстировки»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Результат теста «после юстировки»</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Внешняя юстировка</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Внутренняя юстировка</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>Сервисная юстировка</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Пройдено (предупреждение)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>Отменено (пользователем)</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>Отменено (недопуст. предв. нагрузка)</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>Отменено (слишком большой дрейф)</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>Отменено (нестабильный вес)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Не выровнены</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Суммарный вес</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Не выполнено</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Изменение температуры</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Время (по расписанию)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>Внешняя сервисная юстировка чувствительности</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>3-точечная внешняя сервисная юстировка линейности</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>5-точечная внешняя сервисная юстировка линейности</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>Внутренняя пользовательская юстировка чувствительности</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>3-точечная внутренняя пользовательская юстировка</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>Внутренняя сервисная юстировка чувствительности</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>3-точечная внутренняя сервисная юстировка линейности</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>Стандартная сервисная юстировка</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Собственный</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Вне предела предупреждения</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Не пройдено</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Образцы</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Идентификаторы</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Нет результатов.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Показать предыдущие</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Показать следующие</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> разница</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> разницы</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> образец</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> образцов</translation>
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
        <source>Average x</source>
        <translation>Среднее x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Отн. стандартное отклонение</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>Единица разницы</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Процент (%)</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>Абсолютный процент (% Abs.)</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>Влажность ATRO (%AM)</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>Сухое вещество ATRO (%AD)</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% знаков после запятой</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Значение разницы</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>Без знака (абсолютное значение)</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Со знаком</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Обратные взвешивания</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 на образец</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Порядок взвешивания</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Сначала первичные</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Образец за образцом</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>Переход к любому образцу всегда возможен.</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Режим запуска</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>Автоматически – через 3 секунды</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Взвешивание</translation>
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
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>Формат ID</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Автоматика</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Счёт штук</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Рецептура</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Динамич. взвешивание</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Дифф. взвешивание</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Контр. взвешивание</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Суммирование</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Обратное взвешивание</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Производство</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>Настройка взвешивания</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Настройка отчёта</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Цель и допуски</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Целевой вес</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Допуски</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Метка времени]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID образца</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Серия / статистика</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Инфо-вес</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Профиль взвешивания</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Минимальный вес нетто</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>Режим принятия веса</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>Серия измерений</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>Статистические расчёты</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>Диапазон допуска</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>Автоматический ноль</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>Автоматическая тара</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>Предустановленная тара</translation>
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
        <source>Recall weight</source>
        <translation>Вызов веса</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Верхний и нижний колонтитулы</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Информация о весах</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Информация о качестве</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Информация о задаче</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Подробности результата</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApprovedModeSelectionPresenter_C</name>
    <message>
        <source>Approved mode</source>
        <translation>Поверенный режим</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>Внутренняя юстировка - варианты завершения</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>Принудительная юстировка (без теста «до юстировки»)</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>Завершить без юстировки</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Предпочтительные дни</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>Планирование - события запуска</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>Планирование - расписание</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Запуск после изменения температуры</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Запуск после выравнивания</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Запуск после включения</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Время запуска</translation>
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
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Время запуска</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>Автоматический ноль - порог в %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>Единица автоматического нуля</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>Промежуточный результат</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Обратное взвешивание</translation>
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
        <translation>Не OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Не выровнены</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Ниже мин. веса нетто</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Исключено из статистики</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Состояние результата</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Начальный вес</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Конечный вес</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Вес нетто</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Вес брутто</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Метка времени</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Состояние мин. веса нетто</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>Тарировать ёмкость</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Единица разницы</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% знаков после запятой</translation>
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
        <source>Difference value</source>
        <translation>Значение разницы</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Начальные значения для взвешивания</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Начать серию измерений</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Начать измерение</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Поставьте ёмкость для тары</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Тарирование...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>Поместите образец для принятия</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>Поместите образец и примите</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Принятие веса...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>Поместите обработанный образец для принятия</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>Поместите обработанный образец и примите</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>Проверьте значения и завершите, чтобы увидеть результат</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>Продолжить измерение и серию</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Продолжить измерение</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Продолжить серию измерений</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Начать следующее измерение</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Достигнут предел памяти</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Начальный вес</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Конечный вес</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Удалить последнее значение</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>Подготовка резервной копии, подождите...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Резервная копия данных для ремонта</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>Экспорт резервной копии, подождите...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>Резервная копия данных для ремонта</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Имя и расположение файла</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>Очистите файлы по этому пути и повторите попытку!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>Меню весов</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>Сканер штрихкодов</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Физическое подключение</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-устройство</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Идентификация устройства</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Код сопряжения</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Продолжите, чтобы принять код сопряжения.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-устройство</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Устройство не найдено.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Убедитесь, что устройство, которое вы хотите добавить и подключить, доступно для обнаружения и находится в зоне действия.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Идентификация Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-устройство</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-устройство</translation>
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
        <translation>Идентификация Bluetooth</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>Нет доступных устройств/служб</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Разделитель полей</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>Режим принятия веса</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывно</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation>%1 % от целевого значения</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>Порог проверки</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Целевой вес в %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Допуски в %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Допуск в %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Допуск в %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Доп.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Доп.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Доп.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingThresholdSettingPresenter_C</name>
    <message>
        <source>Check threshold</source>
        <translation>Порог проверки</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>В % от целевого значения</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>Статус значения не определён</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Значение ниже допуска</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Значение в допуске</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Значение выше допуска</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Поставьте ёмкость для тары</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Вывод...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Поместите следующий образец, чтобы добавить результат</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Поместите образец, чтобы добавить результат</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Поместите следующий образец и добавьте результат</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Поместите образец и добавьте результат</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Начать серию измерений</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Продолжить серию измерений</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Снимите образец</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Тарирование...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Обнуление...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Достигнут предел памяти</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Имя контрольной гири</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Класс мин. навески</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Номинальный вес</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>Нет подходящей контрольной гири.</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>Задайте не менее 2 гирь класса %1 или выше</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>Контрольные гири (%1 или выше)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>Описание 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Описание 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Описание 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>Информация заголовка</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Информация о весах</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Информация о задаче</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Контрольный</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Предупредит.</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>Контрольный предел в </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>Предупредительный предел в </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>Единица ± контрольного / предупредит. предела</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>Удалить контрольные гири</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>Плотность вспомогательной жидкости в g/cm3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Название вспомогательной жидкости</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 символа</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>Дистил. вода</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Вспомогательная жидкость</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>Плотность жидкости</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>Плотность твёрдого тела</translation>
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
        <translation>Не OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Не выровнены</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Ниже мин. веса нетто</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Исключено из статистики</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Состояние результата</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>Вес на воздухе</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>Вес в жидкости</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>Объём образца</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Название вспомогательной жидкости</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Плотность вспом. жидкости</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Вес нетто</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Вес брутто</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Метка времени</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Состояние мин. веса нетто</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Дистил. вода</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>%n знак после запятой</numerusform>
            <numerusform>%n знака после запятой</numerusform>
            <numerusform>%n знаков после запятой</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Результат плотности</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>Температура в °C</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation>Твёрдое тело</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Жидкость</translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation>Тип определения</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>0 дес. знаков</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>1 дес. знак</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 дес. знака</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>3 дес. знака</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>4 дес. знака</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>5 дес. знаков</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Результат плотности</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Начальные значения для взвешивания</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Дистил. вода</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Вспомогательная жидкость</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Плотность вспом. жидкости</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Начать серию измерений</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Начать измерение</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>Подготовьте весы и примите для тарирования</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Тарирование...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>Поместите образец на чашку и примите</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>Поместите образец во вспомогательную жидкость и примите</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Начать следующее измерение</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Продолжить серию измерений</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Обнуление...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Достигнут предел памяти</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Дистил. вода</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - Подготовка</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - Вес на воздухе</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - Вес в жидкости</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25 символов</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsSettingPresenter_C</name>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Значение по умолчанию</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Метка времени]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Автоматическое значение</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Метка времени</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Запрос ввода</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1...15 символов</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Код сопряжения</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceParameterListPresenter_C</name>
    <message>
        <source>600 bps</source>
        <translation>600 бит/с</translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation>1200 бит/с</translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation>2400 бит/с</translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation>4800 бит/с</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 бит/с</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 бит/с</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 бит/с</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 бит/с</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 бит/с</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/нет</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/нет</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/чёт</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/нечёт</translation>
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
        <translation>Нет</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 бит</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 бита</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Тара</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Вывести / старт / продолжить</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Функция</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Конец строки</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>Биты и чётность</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Управление потоком</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Стоповый бит</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingAdditionalSamplesPresenter_C</name>
    <message>
        <source>Additional samples</source>
        <translation>Дополнительные образцы</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 символов - уникальное значение</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 символов</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>Первичные взвешивания завершены</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>Все значения начальных весов собраны.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>Перейдите к конечным взвешиваниям.</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>При необходимости нажмите « + », чтобы добавить образцы.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Исключено из статистики</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Состояние результата</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Не OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Разница %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Начальный вес</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Исходное</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Скорректированное</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Конечный вес</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Конечный вес %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Вес нетто</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Вес брутто</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Метка времени</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Состояние мин. веса нетто</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Не выровнены</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Ниже мин. веса нетто</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Начальный вес</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Начальный</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Исходное</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Скорректированное</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Конечный вес</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Конечный вес %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Образцы</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Идентификаторы</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> завершено</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Нет результатов.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Показать предыдущие</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Показать следующие</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> разница</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> разницы</translation>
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
        <source>Average x</source>
        <translation>Среднее x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Отн. стандартное отклонение</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Начальный вес</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Начальный</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Исходное</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Скорректированное</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Конечный вес</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Конечный вес %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Искать:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Найдено в: %n номере образца</numerusform>
            <numerusform>Найдено в: %n номерах образцов</numerusform>
            <numerusform>Найдено в: %n номерах образцов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID образца</numerusform>
            <numerusform>%n ID образцов</numerusform>
            <numerusform>%n ID образцов</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Показать предыдущие</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Показать следующие</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Исключено из статистики</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Состояние результата</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Не OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Разница %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Начальный вес</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Исходное</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Скорректированное</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Конечный вес</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Конечный вес %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Вес нетто</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Вес брутто</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Метка времени</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Состояние мин. веса нетто</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Не выровнены</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Ниже мин. веса нетто</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Начальный вес</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Конечный вес</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Конечный вес %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Показать предыдущие</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Показать следующие</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Нет записей.</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>Образцы – не завершены (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>Продолжить измерение</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>Перейти к измерению</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Искать:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Найдено в: %n номере образца</numerusform>
            <numerusform>Найдено в: %n номерах образцов</numerusform>
            <numerusform>Найдено в: %n номерах образцов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID образца</numerusform>
            <numerusform>%n ID образцов</numerusform>
            <numerusform>%n ID образцов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C</name>
    <message>
        <source>Tare</source>
        <translation>Тара</translation>
    </message>
    <message>
        <source>Tare, Initial</source>
        <translation>Тара, начальный</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Начальный</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>Тара, начальный, конечный</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>Начальный, конечный</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>Тара, начальный, конечный 1</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>Начальный, конечный 1</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>Тара, начальный, конечный 1/2</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>Начальный, конечный 1/2</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>Тара, начальный, конечный 1/2/3</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>Начальный, конечный 1/2/3</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Сбросить все измеренные значения веса</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>Выбрано образцов: %1/%2</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Нет записей.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Показать предыдущие</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Показать следующие</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Начальный вес</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Исходное</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Скорректированное</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Конечный вес</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Конечный вес %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>Искать:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Найдено в: %n номере образца</numerusform>
            <numerusform>Найдено в: %n номерах образцов</numerusform>
            <numerusform>Найдено в: %n номерах образцов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID образца</numerusform>
            <numerusform>%n ID образцов</numerusform>
            <numerusform>%n ID образцов</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Показать предыдущие</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Показать следующие</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Начальный вес</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Начальный</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Исходное</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Скорректированное</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Конечный вес</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Конечный вес %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Образцы</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Исключено из статистики</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Состояние результата</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Не OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Разница %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Начальный вес</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Исходное</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Скорректированное</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Конечный вес</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Конечный вес %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Вес нетто</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Вес брутто</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Метка времени</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Состояние мин. веса нетто</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Не выровнены</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Ниже мин. веса нетто</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>Поиск по ID или номеру образца</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 символов</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>Поиск по номеру образца</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Образцы</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 на образец</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Обратные взвешивания</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>Добавлено: %1</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Порядок взвешивания</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Образец за образцом</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Сначала первичные</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>Коррекция потерь</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Тарировать ёмкость</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Единица разницы</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% знаков после запятой</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Значение разницы</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Со знаком</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Без знака</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Начальные значения для взвешивания</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>Не настроено или не активировано ни одно устройство/служба вывода. Вывод результатов дифференциального взвешивания невозможен.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Завершить дифференциальное взвешивание</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>Подготовьте образцы и начните дифференциальное взвешивание</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>Продолжить дифференциальное взвешивание</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>Проверьте результаты и завершите дифференциальное взвешивание</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>Поместите образец %1 и примите</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>Поместите образец %1 для принятия</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>Поместите обработанный образец %1 (%2) и примите</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>Поместите обработанный образец %1 (%2) для принятия</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>Поместите обработанный образец %1 и примите</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>Поместите обработанный образец %1 для принятия</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>Снимите образец и продолжите</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>Снимите образец, чтобы продолжить</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Поставьте ёмкость для тары</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Тарирование...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Обнуление...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Принятие веса...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>Снимите образец для коррекции потерь</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>Снимите образец для коррекции потерь и продолжите</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>Применение коррекции потерь...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>Коррекция потерь применена – продолжите</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>Сбой коррекции потерь – продолжите</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>Проверьте результат – снимите образец и продолжите</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>Проверьте результат – снимите образец, чтобы продолжить</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Начальный вес</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>Начальный вес (исходный)</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>Начальный вес (скорректир.)</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Конечный вес</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Конечный вес %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>Образцы завершены (%1/%2)</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Образец за образцом</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Сначала первичные</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Добавить образец</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Удалить последнее значение</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n образец</numerusform>
            <numerusform>%n образца</numerusform>
            <numerusform>%n образцов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>Десятичный разделитель</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>Символ конца строки</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Разделитель полей</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>Ввод в позицию курсора</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorSignPresenter_C</name>
    <message>
        <source>Sign</source>
        <translation>Знак</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Только отрицательные</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>Длительность измерения в секундах</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>Тара образца</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>После результата весы автоматически тарируются, когда образец снимается с чашки.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>Через 3 секунды</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>Длительность измерения</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Режим запуска</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Начальные значения для взвешивания</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Серия / статистика</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>Тара образца</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>При снятии образца</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>Общая автоматизация взвешивания</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Поставьте ёмкость для тары</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>Поместите образец, чтобы начать серию измерений</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>Поместите образец, чтобы начать измерение</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>Поместите образец и начните серию измерений</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>Поместите образец и начните измерение</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Поместите образец, чтобы продолжить серию измерений</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>Поместите образец, чтобы продолжить измерение</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Поместите образец и продолжите серию измерений</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>Поместите образец и продолжите измерение</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>Поместите образец, чтобы начать следующее измерение</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>Поместите образец и начните следующее измерение</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>Определение динамического веса...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Достигнут предел памяти</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>Поместите образец, чтобы начать следующее измерение</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>Поместите образец и начните следующее измерение</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>Поместите образец, чтобы начать серию измерений</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>Поместите образец и начните серию измерений</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>Поместите образец, чтобы начать измерение</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>Поместите образец и начните измерение</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>second</source>
        <translation>секунда</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>Вывести</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>Итоговый результат</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>Снимите образец для завершения и тарирования</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>Тест внецентренной нагрузки</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>Контрольная точка</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольную гирю - центр чашки</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольные гири и подтвердите - центр чашки</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольную гирю - левый верхний угол</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольные гири и подтвердите - левый верхний угол</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольную гирю - левый нижний угол</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольные гири и подтвердите - левый нижний угол</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольную гирю - правый верхний угол</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольные гири и подтвердите - правый верхний угол</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольную гирю - правый нижний угол</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольные гири и подтвердите - правый нижний угол</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>Позиция теста</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Освободите чашку весов</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Обнуление...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Тарирование...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Выполняется тест, подождите...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Вес вне диапазона нуля</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Вес вне диапазона тары</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Юстировать</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Контрольная гиря</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Нет подходящей контрольной гири</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Подготовьте контрольную гирю и начните</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Подготовьте контрольные гири и начните</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Освободите чашку весов, чтобы увидеть результат</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Освободите чашку весов и подтвердите, чтобы увидеть результат</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>Пустые строки</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 символа</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation>Дата следующей калибровки</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Класс гири</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Класс мин. навески</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Обратитесь в сервисную службу.</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>Если проблема не устранена, обратитесь в сервисную службу.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Проверьте все соединения и повторите вывод.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>На USB-накопителе недостаточно свободного места.</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>Экспорт файла невозможен.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Подключите другой USB-накопитель и повторите вывод.</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>Возможно, накопитель защищён от записи.</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Экспорт файла на USB-накопитель невозможен.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Проверьте накопитель и папку и повторите вывод.</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>Возможно, накопитель или папка экспорта защищены от записи.</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>Экспорт файла на файловый сервер невозможен.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>При экспорте возникла проблема.</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>Передача данных в позицию курсора невозможна.</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>Передача данных в QZ-KVEL невозможна.</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>Передача данных на весы Trovanelle невозможна.</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>При передаче данных возникла проблема.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Печать невозможна.</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>Печать на USB-принтере невозможна.</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>Печать на сетевом принтере невозможна.</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>При печати возникла проблема.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Критическая ошибка</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Некритическая ошибка</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>Связь с весовым мостом невозможна</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>Связь с датчиком уровня невозможна</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>Непредвиденное исключение ПО</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>Ошибка датчика уровня</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Невозможно определить уровень весов.</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Дефект памяти данных.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Дефект памяти программ.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Неверные данные ячейки.</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>Ошибки, связанные с часами</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>Экран неправильно установлен относительно разъёмов</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Неверная марка тензодатчика.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Неверный набор данных типа.</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>Нет стандартной калибровки.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Дефект датчика температуры.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Неверная метрологически значимая аутентификация.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Связь с весовым мостом невозможна.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Связь с ветрозащитой невозможна.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Данные типа повреждены.</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>Данные ячейки повреждены.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Источник %1, событие %2.</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>Выключите и снова включите весы.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Сбой экспорта</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Сбой передачи</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Сбой печати</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Непредвиденный сбой</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Дата и время потеряны</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Сбой при запуске</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Неверные данные пользователя</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Системная ошибка</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Питание от батареи потеряно.</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>Продолжите, чтобы установить дату и время.</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>При запуске весов возникла проблема.</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>Некоторые данные не удалось правильно прочитать из памяти.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Прибор будет сброшен и перезапущен.</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Данные пользователя повреждены.</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>Некоторые настройки пользователя не удалось правильно прочитать.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>Тип ошибки</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>Применение настроек, подождите...</translation>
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
        <translation>DNS-сервер</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation>Получение сетевой конфигурации...</translation>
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
        <translation>Имя хоста</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>Сетевая конфигурация</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>Основной шлюз</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>Маска подсети</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>Не назначено</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Имя хоста</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>Сетевая конфигурация</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>DNS-сервер</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>Основной шлюз</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>Сканер штрихкодов</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>Педаль</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Ввод в позицию курсора</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Служба QZ-KVEL</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Весы Trovanelle</translation>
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
        <translation>Экспорт данных и настроек</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Имя и расположение файла</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Очистите файлы по этому пути и повторите попытку!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Экспорт данных и настроек</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>Экспорт файла</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Экспорт в</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Разделитель полей</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Расположение файла</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>Экспорт в</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Подготовка данных, подождите...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Экспорт данных и настроек</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>Экспорт данных, подождите...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Единица номинального веса</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Номинальный вес в %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>Внешняя юстировка</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>Отменено ([нестабильный вес/пользователем])</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Весы отъюстированы</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Температура ячейки</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Начало юстировки</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID контрольной гири</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Класс гири</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Номинальный вес</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Фактический вес</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Дата следующей калибровки</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID набора гирь</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Тип контрольной гири</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Класс мин. навески</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Суммарный вес</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>Спецификация</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Номинальный вес</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Освободите чашку весов, чтобы увидеть результат</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Выполняется юстировка, подождите...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Ожидание стабильного веса...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольную гирю</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольные гири</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>Юстировочная гиря</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Нет подходящей контрольной гири</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Подготовьте контрольную гирю и начните</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Подготовьте контрольные гири и начните</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Освободите чашку весов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Контрольная гиря</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>ожидание стабильного веса</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>Обработка ошибок</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>Блокировать весы после ... неудачных тестов</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2 символов</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Введите</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>Имя общего ресурса</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Учётные данные</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Имя домена</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>Имя домена</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>Проверка настроек, подождите...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>Имя сервера</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>Имя общего ресурса</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>Тип файла</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>Педаль</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Тара</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Вывести / старт / продолжить</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Физическое подключение</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Функция</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Показать предыдущие</translation>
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
        <translation>Показать следующие</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> образец</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> образцов</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Итого нетто</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>Итого тара</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Итого брутто</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>Состояние результата</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Не OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Вес нетто</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Вес брутто</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Метка времени</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Состояние мин. веса нетто</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>Не настроено или не активировано ни одно устройство/служба вывода. Вывод результатов рецептуры невозможен.</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>Завершить рецептуру</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>Начать рецептуру</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Поместите образец %1 и добавьте результат</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>Долейте до общего веса и подтвердите</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>Продолжить рецептуру</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Тарирование...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Обнуление...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Достигнут предел памяти</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Принятие веса...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>Вес дозаполнения</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>Дозаполнить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 символа</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID весов</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Заблокировано</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>Режим энергосбережения</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Рабочие дни</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Начало работы</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Конец работы</translation>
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
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>Начало работы</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Конец работы</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>Настройки - весы</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>Настройки - интерфейсы</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>Настройки - устройства / принтеры</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>Настройки - службы</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Кабель отключён</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>Нет доступных устройств / принтеров.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>Нажмите «+», чтобы добавить и настроить периферийные устройства.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Служба QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Весы Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Ввод в позицию курсора</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Сканер штрихкодов</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Второй дисплей</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Педаль</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Неизвестное устройство</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>Режим ожидания - время ожидания в минутах</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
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
        <source>Balance ID</source>
        <translation>ID весов</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Режим ожидания</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Режим энергосбережения</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Начало работы</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Конец работы</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Рабочие дни</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Заблокировано</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Управление пользователями</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>Выбор контрольной гири</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>Контрольные гири с фактическим весом (CMV)</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>Выбор контрольной гири (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterChoicePresenter_C</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>По дате</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>По сервисному инженеру</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>По пользователю</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>По дату</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>С даты</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>Фильтр по дате</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>С даты</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>По дату</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>Фильтр по сервисному инженеру</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>Фильтр по пользователю</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation> (я)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Профиль взвешивания</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Контрольная гиря</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Юстировка</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Юстировка центра уровня</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Включение весов</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>Упр. польз. включено</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>Упр. польз. выключено</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Весы разблокированы</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Весы заблокированы</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Сбой экспорта</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Сбой передачи</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Сбой печати</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Непредвиденный сбой</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Дата и время потеряны</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Сбой при запуске</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Неверные данные пользователя</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Внешняя</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутренняя</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Внецентренная нагрузка</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>Повторяемость</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>История юстировок</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> Пользователь: </translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>История тестов</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>История сервиса</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> Сервисный инженер: </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Журнал действий</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>История обновлений ПО</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Журнал ошибок</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Диапазон дат</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Нет записей.</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Показать следующие</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Показать предыдущие</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>История тестов</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>История юстировок</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>История сервиса</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Журнал действий</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Журнал ошибок</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Вывести</translation>
    </message>
    <message>
        <source>items</source>
        <translation>записей</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>С даты</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>По дату</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>История юстировок</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>История тестов</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>История сервиса</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Журнал действий</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>История обновлений ПО</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Журнал ошибок</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Применение настроек, подождите...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>Идентификаторы</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>Тип ID</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Серия</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDdefaultValueSettingPresenter_C</name>
    <message>
        <source>0...%1 characters</source>
        <translation>0...%1 символов</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Значение по умолчанию</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Импорт данных и настроек</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Импорт данных и настроек</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Проверка подключения, подождите...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Импорт данных и настроек</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Импорт данных и настроек</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>Нет доступных вариантов импорта.</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>Выбор импорта</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation>Импорт / экспорт</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Импорт данных и настроек</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Экспорт данных и настроек</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Импорт данных и настроек</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>Нет доступных файлов для импорта.</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>Проверьте накопитель и расположение файла.</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>Доступные файлы импорта</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Подготовка данных, подождите...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Импорт данных и настроек</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>Импорт данных, подождите...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>Обновление данных, подождите...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24 символа</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Внутренняя юстировка</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Пройдено (предупреждение)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>Нарушен уровень</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>сбой процедуры</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Не пройдено</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Весы отъюстированы</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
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
        <source>Cell temperature</source>
        <translation>Температура ячейки</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Начало юстировки</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Внутр. системная</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Предупредительный предел</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Контрольный предел</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Отклонение теста «до юстировки»</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Результат теста «до юстировки»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Отклонение теста «после юстировки»</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Результат теста «после юстировки»</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Не выполнено</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>Сбой юстировки - весы будут заблокированы</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>Внутренняя юстировка не удалась.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Будет выполнен выход из системы, и весы будут заблокированы.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Пользователь с правом доступа «Управление качеством» может войти и разблокировать весы. Остальные пользователи не имеют доступа к весам.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Внутренняя юстировка</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Пройдено (предупреждение)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>Отменено ([нестабильный вес/слишком большой дрейф/недопуст. предв. нагрузка/пользователем])</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Вне предела предупреждения</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Не пройдено</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Весы отъюстированы</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Температура ячейки</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Начало юстировки</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Предупредительный предел</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Контрольный предел</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Отклонение теста «до юстировки»</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Результат теста «до юстировки»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Отклонение теста «после юстировки»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Результат теста «после юстировки»</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Не выполнено</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Внутр. системная</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Тест «до юстировки»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Тест «после юстировки»</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Контрольный предел</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Предупредительный предел</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Обработка ошибок</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Заблокировать весы</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Планирование</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>События запуска</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Изменение температуры</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Включение</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Время запуска</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Предпочтительные дни</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Выполняется юстировка, подождите...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Выполняется тест, подождите...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Тест «до юстировки»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Тест «после юстировки»</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Шаг </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>Начните</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Освободите чашку весов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Нестабильный вес</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Тест «до юстировки»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Тест «после юстировки»</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Выполняется юстировка, подождите...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Выполняется тест, подождите...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>Шаг 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>Шаг 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Освободите чашку весов</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Шаг </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Юстировка центра уровня</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>Юстировка центра индикатора уровня задаёт точное центральное положение пузырька и корректирует возможные смещения.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Внимательно следуйте инструкциям.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Примечание: выполняйте юстировку, только если помощь в выравнивании работает неправильно.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Юстировка центра уровня</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Юстировка центра уровня выполнена</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>Основная единица</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>Поверенный режим</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Импорт / экспорт</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Сохранить файл поддержки</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Юстировка центра уровня</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Резервная копия данных для ремонта</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>Восстановить данные для ремонта</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>Подключение сервисного ПО (активно)</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>Подключение сервисного ПО</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Единица номинального веса</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Номинальный вес в %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Принятие веса...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>Поместите эталонный образец или введите средний вес</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Вес вне диапазона (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>Эталон (по умолчанию)</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>Эталон (вручную)</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>Эталон (измерен)</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Эталон, шт.</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>Эталонный средний вес</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Цель и допуски</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Целевой вес</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Допуски</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Целевой вес в %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Допуски в %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Допуск в %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Допуск в %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Доп.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Доп.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Доп.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Принятие веса...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>Целевой вес в шт.</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Поместите эталонный образец и примите вес</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Поставьте ёмкость для тары</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Вывод...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Начать серию измерений</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Поместите следующий образец, чтобы добавить результат</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Поместите образец, чтобы добавить результат</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Поместите следующий образец и добавьте результат</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Поместите образец и добавьте результат</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Продолжить серию измерений</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Снимите образец</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Тарирование...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Обнуление...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Достигнут предел памяти</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Эталон</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Выполняется юстировка, подождите...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>Шаг 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>Шаг 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>Шаг 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>Шаг 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>Шаг 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>Ошибка начального обнуления!</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Отключить PIVE</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Выполняется тест Sluvor, подождите...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>Предустановленная тара в %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>Единица предустановленной тары</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Физическое подключение</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Биты/чётность</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Управление потоком</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Стоповый бит</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintoutPresenter_C</name>
    <message>
        <source>Printout</source>
        <translation>Распечатка</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>USB-принтер</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>Принтер через USB-RS232</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>Сетевой принтер</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Bluetooth-принтер</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Нет принтера</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Печать на</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>Тип распечатки</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>Ленточная распечатка</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>Вывести результаты</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>Вывести настройки</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>Вывести историю</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>Вывести результат</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>Вывод данных общих настроек, подождите...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>общие настройки</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>Вывод данных настроек взвешивания, подождите...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>настройки взвешивания</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>Вывод данных настроек контрольного взвешивания, подождите...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>настройки контрольного взвешивания</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>Вывод данных настроек суммирования, подождите...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>настройки суммирования</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>Вывод данных настроек счёта штук, подождите...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>настройки счёта штук</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>Вывод данных настроек динамического взвешивания, подождите...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>настройки динамического взвешивания</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>Вывод данных настроек обратного взвешивания, подождите...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>настройки обратного взвешивания</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>Вывод данных настроек дифференциального взвешивания, подождите...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>настройки дифференциального взвешивания</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>Вывод данных настроек плотности, подождите...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>настройки плотности</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>Вывод данных настроек теста чувствительности, подождите...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>настройки теста чувствительности</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>Вывод данных настроек теста повторяемости, подождите...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>настройки теста повторяемости</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>Вывод данных настроек теста внецентренной нагрузки, подождите...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>настройки теста внецентренной нагрузки</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>Вывод данных настроек рецептуры, подождите...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>настройки рецептуры</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>Вывод данных настроек внешней юстировки, подождите...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>настройки внешней юстировки</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>Вывод данных настроек внутренней юстировки, подождите...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>настройки внутренней юстировки</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>Вывод результата плотности, подождите...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>результат плотности</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>Вывод результата обратного взвешивания, подождите...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>результат обратного взвешивания</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>Вывод результата теста внецентренной нагрузки, подождите...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>результат теста внецентренной нагрузки</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>Вывод результата теста повторяемости, подождите...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>результат теста повторяемости</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>Вывод результата теста чувствительности, подождите...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>результат теста чувствительности</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>Вывод результата внутренней юстировки, подождите...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>результат внутренней юстировки</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>Вывод результата внешней юстировки, подождите...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>результат внешней юстировки</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Вывод результатов серии (%n образец), подождите...</numerusform>
            <numerusform>Вывод результатов серии (%n образца), подождите...</numerusform>
            <numerusform>Вывод результатов серии (%n образцов), подождите...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>результаты серии</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Вывод результатов рецептуры (%n образец), подождите...</numerusform>
            <numerusform>Вывод результатов рецептуры (%n образца), подождите...</numerusform>
            <numerusform>Вывод результатов рецептуры (%n образцов), подождите...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>результаты рецептуры</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Вывод результатов суммирования (%n образец), подождите...</numerusform>
            <numerusform>Вывод результатов суммирования (%n образца), подождите...</numerusform>
            <numerusform>Вывод результатов суммирования (%n образцов), подождите...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>результаты суммирования</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Вывод результатов дифференциального взвешивания (%n образец), подождите...</numerusform>
            <numerusform>Вывод результатов дифференциального взвешивания (%n образца), подождите...</numerusform>
            <numerusform>Вывод результатов дифференциального взвешивания (%n образцов), подождите...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>результаты дифференциального взвешивания</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>Вывод данных истории тестов, подождите...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>история тестов</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>Вывод данных истории юстировок, подождите...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>история юстировок</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>Вывод данных журнала действий, подождите...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>журнал действий</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>Вывод данных истории сервиса, подождите...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>история сервиса</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>Вывод данных обновления ПО, подождите...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>обновление ПО</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>Вывод данных настроек управления пользователями, подождите...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>настройки управления пользователями</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>Вывод неизвестного результата, что-то не так!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>Интервал принятия в секундах</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>Ленточный принтер</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Нет принтера</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Распечатка</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Экспорт файла</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Передача данных</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>Параметры вывода</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>Отдельные результаты</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>Для приложения</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>Результаты процесса</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Результаты юстировки</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Результаты тестов</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>Скобки поверки</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>Показать в распечатке/файле</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Нет службы</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Служба QZ-KVEL</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Служба QZ-KVEL</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Набор команд</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Биты/чётность</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Управление потоком</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Стоповый бит</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Конец строки</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBeepsVolumePresenter_C</name>
    <message>
        <source>Sound volume</source>
        <translation>Громкость звука</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>Яркость экрана</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Яркость Glimbar</translation>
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
        <translation>Активно</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>Активно (без зелёного света)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Яркость подсветки ветрозащиты</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Экран / Glimbar / звук</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Экран / звук</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Яркость экрана</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Яркость подсветки ветрозащиты</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Громкость звука</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>Звук при нажатии клавиш</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>Звук обратной связи</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>Звук при стабильности</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>Без зелёного света</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Яркость Glimbar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>Вызов веса</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>Эталонный средний вес в %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>Единица эталонного среднего веса</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>Эталон, шт.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>MAC-адрес</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>Тест повторяемости</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Число повторений</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>Контрольная точка</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestWorkPresenter_C</name>
    <message>
        <source>Test </source>
        <translation>Тест </translation>
    </message>
    <message>
        <source>Remove test weights and confirm to proceed</source>
        <comment>Belsora</comment>
        <translation>Снимите контрольные гири и подтвердите, чтобы продолжить</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Точка тары</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Поставьте ёмкость для тары</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Освободите чашку весов</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Обнуление...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Тарирование...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Выполняется тест, подождите...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Вес вне диапазона нуля</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Вес вне диапазона тары</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Юстировать</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Контрольная гиря</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Нет подходящей контрольной гири</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Подготовьте контрольную гирю и начните</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Подготовьте контрольные гири и начните</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольную гирю</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольные гири и подтвердите</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Снимите контрольную гирю, чтобы продолжить</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Освободите чашку весов, чтобы увидеть результат</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Освободите чашку весов и подтвердите, чтобы увидеть результат</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Число повторений</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>Тип весов</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID весов</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>Серийный номер весов</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Информация о весах</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>Верхний колонтитул</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Нижний колонтитул</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>Пустые строки</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Верхний и нижний колонтитулы</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>Состояния качества весов</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Профиль взвешивания</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>Дата/время юстировки</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>Информация о регулярной проверке</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>Состояния качества образца</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Состояние результата</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Состояние Brevolt</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Состояние допуска</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Информация о качестве</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>Тара / вес брутто</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Инфо-вес</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Подробности результата</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>Настройки приложения</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Детали измерения</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Информация о задаче</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Восстановить данные для ремонта</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Восстановить данные для ремонта</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Проверка подключения, подождите...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Восстановить данные для ремонта</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>Нет доступных папок для восстановления.</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>Проверьте накопитель и расположение папки.</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>Доступные папки для восстановления</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Восстановить данные для ремонта</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>Подготовка данных для ремонта, подождите...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>Восстановление данных для ремонта, подождите...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 символов - уникальное значение</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 символов</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[Метка времени]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Идентификаторы</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>По завершении результаты удаляются.</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>Результаты можно вывести вручную.</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>Не настроено или не активировано ни одно устройство/служба вывода. Вывод результатов серии невозможен.</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>Завершить серию</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 символов - уникальное значение</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 символов</translation>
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
        <translation>Не OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Не выровнены</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Ниже мин. веса нетто</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>Вне допуска</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Исключено из статистики</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Состояние результата</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Вес нетто</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Вес брутто</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Инфо-вес</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Метка времени</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Состояние мин. веса нетто</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>Допуск не определён</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>В допуске</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Точно в цель</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>Выше допуска</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>Ниже допуска</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Эталон, шт.</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>Эталон. средний вес</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>вручную</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>измерен</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Состояние допуска</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Целевой вес</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± Допуск</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ Допуск</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- Допуск</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>«Тест чувствительности» не пройден.</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>«Тест повторяемости» не пройден.</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>«Тест внецентренной нагрузки» не пройден.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Тест не пройден - возможных повторов: %1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Тест не пройден - весы будут заблокированы</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Если все повторы окажутся неудачными, будет выполнен выход из системы

и весы будут заблокированы.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Будет выполнен выход из системы, и весы будут заблокированы.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Пользователь с правом доступа «Управление качеством» может войти и разблокировать весы. Остальные пользователи не имеют доступа к весам.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>Не пройдено</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Пройдено (предупреждение)</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Вне предела предупреждения</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Не выровнены</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Собственный</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Состояние уровня при запуске</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Температура ячейки</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Начало теста</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Конец теста</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Предупредительный предел</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Контрольный предел</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Тара</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Отклонение веса</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Состояние контрольной точки</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID контрольной гири</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Класс гири</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Номинальный вес</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Фактический вес</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Дата следующей калибровки</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID набора гирь</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Тип контрольной гири</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Суммарный вес</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Класс мин. навески</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Контрольная точка 1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Контрольная точка</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Контрольная точка 2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Отклонение от центра</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>Фактический вес</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Класс гири</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID контрольной гири</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID набора гирь</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Дата следующей калибровки</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Номинальный вес</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Класс мин. навески</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>или выше</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>ID образца</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Значение по умолчанию</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Автоматическое значение</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Запрос ввода</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>Сохранить файл поддержки</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Имя и расположение файла</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Очистите файлы по этому пути и повторите попытку!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Подготовка, подождите...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>Сохранение файла, подождите...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Сохранить файл поддержки</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>Второй дисплей</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Физическое подключение</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Биты/чётность</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Управление потоком</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Стоповый бит</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondaryUnitSettingPresenter_C</name>
    <message>
        <source>Info weight</source>
        <translation>Инфо-вес</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestResultPresenter_C</name>
    <message>
        <source>Sensitivity test</source>
        <translation>Тест чувствительности</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>Контрольная точка 1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>Контрольная точка 2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Не определено</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>Контрольная точка</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Контрольная точка 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Контрольная точка 2</translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation>Номинал 1</translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation>Номинал 2</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Точка тары</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольную гирю</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Поставьте контрольные гири и подтвердите</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Освободите чашку весов, чтобы увидеть результат</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Освободите чашку весов и подтвердите, чтобы увидеть результат</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Вес вне диапазона нуля</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Вес вне диапазона тары</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Нет подходящей контрольной гири</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Подготовьте контрольную гирю и начните</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Подготовьте контрольные гири и начните</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Освободите чашку весов</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Обнуление...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Поставьте ёмкость для тары</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Тарирование...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Выполняется тест, подождите...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Снимите контрольную гирю, чтобы продолжить</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>Снимите контрольные гири, чтобы продолжить, и подтвердите</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Юстировать</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Контрольная гиря</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>Образцы</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Идентификаторы</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Нет результатов.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>600 bps</source>
        <translation>600 бит/с</translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation>1200 бит/с</translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation>2400 бит/с</translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation>4800 бит/с</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 бит/с</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 бит/с</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 бит/с</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 бит/с</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 бит/с</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBitParityPresenter_C</name>
    <message>
        <source>Bits and parity</source>
        <translation>Биты и чётность</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/нет</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/нет</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/чёт</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/нечёт</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth-подключение</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Идентификация устройства</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Код сопряжения</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Продолжите, чтобы принять код сопряжения.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth-подключение</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth-подключение</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Устройство не найдено.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Убедитесь, что устройство, которое вы хотите добавить и подключить, доступно для обнаружения и находится в зоне действия.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Сканер штрихкодов</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Второй дисплей</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Педаль</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Неизвестное устройство</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Преобразователь USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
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
        <translation>Подключение к устройству,
подождите...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Поиск устройств...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>Набор символов</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>Набор команд</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Команды Dazudorez 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Команды Dazudorez 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>Управление потоком</translation>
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
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>Тип весов</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID весов</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Надёжность</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Цифровой тензодатчик</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Модуль выравнивания</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Модуль охлаждения</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Модуль охлаждения</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Сенсор</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>ID ячейки</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>Следующий сервис</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>Последний сервис</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Заявка на сервис</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>Отсканируйте QR-код мобильным устройством. Автоматически будет создано письмо представителю QZ-Support со всей необходимой информацией о весах или откроется ссылка на форму заявки на сервис.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInterfacePresenter_C</name>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceLineEndPresenter_C</name>
    <message>
        <source>Line end</source>
        <translation>Конец строки</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceStopbitPresenter_C</name>
    <message>
        <source>Stop bit</source>
        <translation>Стоповый бит</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 бит</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 бита</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestProcessPresenter_C</name>
    <message>
        <source>Sound test</source>
        <translation>Тест звука</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>Тест подсветки</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>Тест индикатора состояния</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>Тест освещения камеры взвешивания</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>Тест: тихо</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>Тест: средне</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>Тест: громко</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>Тест: жёлтый</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>Тест: зелёный</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>Тест: красный</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Тест: ВЫКЛ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>Тест дисплея - варианты результата</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>Тест звука - варианты результата</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>Тест индикатора состояния - варианты результата</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>Тест подсветки камеры - варианты результата</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>Тест подсветки - варианты результата</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Отметить как пройденный</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Отметить как не пройденный</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>Введение в тест подсветки</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>Введение в тест дисплея</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>Введение в тест звука</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>Введение в тест индикатора состояния</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>Введение в тест подсветки камеры</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>Следующий тест последовательно покажет белую центральную область с разными уровнями яркости подсветки.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Нажмите кнопку, чтобы перейти к следующему шагу.</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>Следующий тест покажет несколько полноэкранных кадров.</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>Коснитесь экрана, чтобы перейти к следующему шагу.</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>Проверьте разные уровни громкости и сообщите результат теста.</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>Проверьте разные цвета индикатора состояния и сообщите результат теста.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>Тест сенсорного экрана - варианты результата</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>Касание вне ожидаемой области</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Отметить как пройденный</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Отметить как не пройденный</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>Введение в тест сенсорного экрана</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>Следующий тест последовательно покажет несколько кнопок.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Нажмите кнопку, чтобы перейти к следующему шагу.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>Выйти из сервисного режима</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Отключить PIVE</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicesHistoryDetailsPresenter_C</name>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Service done on</source>
        <translation>Сервис выполнен</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Следующий сервис</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>Имя сервисного инженера</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>Формат даты</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDatePresenter_C</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Применение настроек, подождите...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>Дата/время/язык</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>Дата / время / язык</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>Показывать дату / время</translation>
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
        <source>Time zone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Синхронизация времени</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Формат времени</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>Показывать дату / время</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>Показывать текущие дату и время в заданных форматах в любой рабочей области (над основным значением).</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>Формат времени</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 символа</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>Имя сервера времени</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>Синхронизация времени - сервер времени</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Нет записей.</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>Часовой пояс - регион</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>Часовой пояс - город</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>Отдельные результаты</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>Поведение зависит от приложения. Оно соответствует текущему «Режиму принятия веса» в настройках приложения.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Имя контрольной гири</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID контрольной гири</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Номинальный вес</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Класс гири</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Фактический вес</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Дата следующей калибровки</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID набора гирь</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>Узнайте больше о ваших весах Zelvo!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Обновление ПО – проверка</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Цифровой тензодатчик</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Модуль выравнивания</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Модуль охлаждения</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Обновление ПО – проверка</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>Проверка пакета ПО, подождите...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>Обновление ПО – завершение</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Цифровой тензодатчик</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Модуль выравнивания</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Модуль охлаждения</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>Обновление ПО от</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>Тип обновления ПО</translation>
    </message>
    <message>
        <source>Downgrade</source>
        <translation>Понижение версии</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Повышение версии</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Установленное ПО</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Цифровой тензодатчик</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>Модуль выравнивания</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Модуль охлаждения</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>Обновление ПО – информация</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Цифровой тензодатчик</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Модуль выравнивания</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Модуль охлаждения</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>Не извлекайте USB-накопитель...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>Обновление ПО – установка</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>Обновление ПО – выбор ПО</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>Нет доступных файлов обновления ПО.</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>Проверьте накопитель.</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>Доступные пакеты ПО</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>Вес вне диапазона</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Вес вне диапазона начального нуля</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Вес вне диапазона нуля</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Вес вне диапазона тары</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Значение в допуске</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>Статус значения не определён</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Минимальный вес нетто</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>Вес ниже мин. веса нетто</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Нестабильный вес</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Вес нетто</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>Расчётное значение</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Итоговое значение</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>Статус значения веса</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Значение ниже допуска</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Значение выше допуска</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Точно в цель</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>Тест не пройден - чувствительность</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>Тест не пройден - повторяемость</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>Тест не пройден - внецентренная нагрузка</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Тест не пройден - весы заблокированы</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>Состояние выравнивания неизвестно</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Весы не выровнены</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>Пользователь заблокирован</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>Срок калибровки - весы заблокированы</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>Сбой юстировки - внутренняя</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>Сбой юстировки - внешняя</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>Сбой юстировки - весы заблокированы</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Весы заблокированы</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>Ошибка 4 - ошибка EEPROM</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>Ошибка 5 - неверные данные ячейки</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>Ошибка 6 - нет стандартной калибровки</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>Ошибка 7 - дефект памяти программ</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>Ошибка 9 - дефект датчика температуры</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>Ошибка - дефект марки тензодатчика</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>Ошибка - неверный набор данных типа</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>Ошибка - аутентификация</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>Ошибка - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>Ошибка - неверные данные пользователя</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Срок теста - чувствительность</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Срок теста - повторяемость</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Срок теста - внецентренная нагрузка</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Срок калибровки весов</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Срок юстировки - внутренняя</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Сбой синхронизации времени</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>Ошибка - память заполнена</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>Ошибка - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>Ошибка - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>Ошибка - дата и время потеряны</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>Ошибка - ветрозащита</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Сбой при запуске</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Срок сервиса</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Скоро тест - чувствительность</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Скоро тест - повторяемость</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Скоро тест - внецентренная нагрузка</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Скоро калибровка весов</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Требуется калибровка контрольной гири</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Лицензионное соглашение (EULA)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation>Уведомления (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Целевой вес в %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Допуски в %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Допуск в %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Допуск в %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Доп.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Доп.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Доп.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Принятие веса...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>Предустановленная тара в %1</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>Целевой вес в %1</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Вес вне диапазона (%1)</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>Поставьте ёмкость для тары и примите вес</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Поместите эталонный образец и примите вес</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>Повторение дня</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Первый</translation>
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
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>Тип планирования</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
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
        <source>Twice a year</source>
        <translation>Два раза в год</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ежегодно</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>Предпочтительный день</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Без предпочтения</translation>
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
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>Уведомление - за сколько часов до теста</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Периодичность</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Уведомление</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Предпочтительные дни</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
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
        <source>Twice a year</source>
        <translation>Два раза в год</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>Раз в полгода</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Без предпочтения</translation>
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
        <source>First</source>
        <translation>Первый</translation>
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
        <source>Planning</source>
        <translation>Планирование</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Тип планирования</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Предпочтительный день</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Повторение дня</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Время запуска</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>Обновление сенсорного экрана</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Вывести</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Юстировать</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Спецификация</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Управ-
ление</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Тест чувствительности</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Тест повторяемости</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Тест внецентренной нагрузки</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Настройка отчёта</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Профиль взвешивания</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Минимальный вес нетто</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Тарировать ёмкость</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Номинальный вес</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Класс гири</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Контрольный предел</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Предупредительный предел</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Обработка ошибок</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Заблокировать весы</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>После %n неудачного теста</numerusform>
            <numerusform>После %n неудачных тестов</numerusform>
            <numerusform>После %n неудачных тестов</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Планирование</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Предпочтительный день</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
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
        <source>Occurrence of day</source>
        <translation>Повторение дня</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Ежеквартально</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Два раза в год</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Время запуска</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Верхний и нижний колонтитулы</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Информация о весах</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Информация о качестве</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Класс гири</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Имя контрольной гири</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>Имя комбинированной гири</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>ID контрольной гири</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID набора гирь</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 символа</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>Контрольная гиря</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Суммарный вес</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Тип контрольной гири</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Единица номинального веса</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>Фактический вес в %1</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Номинальный вес в %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>Нет доступных контрольных гирь.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>Нажмите «+», чтобы задать до %1 контрольных гирь.</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>Контрольные гири (%1)</translation>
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
        <translation>Не выровнены</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Состояние уровня при запуске</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Температура ячейки</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Начало теста</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Конец теста</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID контрольной гири</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Класс гири</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Номинальный вес</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Фактический вес</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Дата следующей калибровки</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID набора гирь</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Тип контрольной гири</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Суммарный вес</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Класс мин. навески</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Предупредительный предел</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Контрольный предел</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Тара</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Отклонение веса</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Состояние контрольной точки</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Состояние уровня</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Контрольная точка 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Контрольная точка 2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Контрольная точка</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Отклонение от центра</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Тест чувствительности</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Тест внецентренной нагрузки</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Тест повторяемости</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Пройдено (предупреждение)</translation>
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
        <source>Outside warning limits</source>
        <translation>Вне предела предупреждения</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Показать предыдущие</translation>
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
        <translation>Показать следующие</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> образец</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> образцов</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Итого нетто</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Итого брутто</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>Не настроено или не активировано ни одно устройство/служба вывода. Вывод результатов суммирования невозможен.</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>Завершить суммирование</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>Начать суммирование</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Поставьте ёмкость для тары</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>Поместите образец %1, чтобы добавить результат</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Поместите образец %1 и добавьте результат</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>Продолжить суммирование</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Тарирование...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Обнуление...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Достигнут предел памяти</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>Обновление сенсорного экрана, подождите...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>Обновление сенсорного экрана</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID образца</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>ID описания 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>ID описания 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>ID описания 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>Статус веса</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>Индикатор нетто</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Передача данных</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Передача в</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>Конфигурация полей</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Знак</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Только отрицательные</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Разделитель полей</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>Символ конца строки</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Режим вывода</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>Обновл./с</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Отдельные веса</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputFormatPresenter_C</name>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputModePresenter_C</name>
    <message>
        <source>Output mode</source>
        <translation>Режим вывода</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Отдельные веса</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывно</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation>Передача в</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>Обновл./с</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Весы Trovanelle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Весы Trovanelle</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Биты/чётность</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Управление потоком</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Стоповый бит</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Конец строки</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBDevicePromptPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB-устройство</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Физическое подключение</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Назначенная группа</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Подтвердите пароль</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Назначенная группа</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 символа - уникальное имя</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 символа</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>Язык пользователя</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 символа</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Взвешивание</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Счёт штук</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Контрольное взвешивание</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Динамическое взвешивание</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Взвешивание в процентах</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Рецептура</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Суммирование</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Обратное взвешивание</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Дифференциальное взвешивание</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Проверка пипеток</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Взвешивание с коэффициентом</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Запускать приложения</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Запросить сброс пароля</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>Запросить сброс пароля</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 символа</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 символа</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>Автоматический выход - время ожидания в минутах</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation>(Все)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Ждать %n минуту</numerusform>
            <numerusform>Ждать %n минуты</numerusform>
            <numerusform>Ждать %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Управление пользователями</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 символа - уникальное имя</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 символа - недопустимое имя</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 символа</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>Старый пароль</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 символа</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 символа</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 символа</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Подтвердите пароль</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Назначенная группа</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Язык пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Служба Vosh</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Набор команд</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsOutLevelRestriPresenter_C</name>
    <message>
        <source>Leveling warning</source>
        <translation>Предупреждение о выравнивании</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Необязательное выравнивание</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Принудительное выравнивание</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>Взвешивание / качество</translation>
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
        <source>Optional leveling</source>
        <translation>Необязательное выравнивание</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Принудительное выравнивание</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>Предупреждение о выравнивании</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>Профили взвешивания</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Контрольные гири</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>Напоминание о калибровке</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>Весы/контрольные гири</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Заблокировать весы</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>Без действия</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Срок калибровки истёк</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>Напоминание о сервисе</translation>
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
        <translation>Дата</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Следующая дата</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Дата следующей калибровки</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Дата калибровки</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>Идентификатор сертификата калибровки</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 символа</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Следующая дата</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation>Нейтральный</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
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
        <source>Universal</source>
        <translation>Универсальный</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Дозирование</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Режим датчика</translation>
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
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Очень быстро</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Быстро и надёжно</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Надёжно</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Очень надёжно</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Индикатор</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID сертификата калибровки</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Дата следующей калибровки</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Сертификат калибровки</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Режим взвешивания</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Выдача значения</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Дискретность</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Компенсация дрейфа нуля</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Минимальный вес нетто</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 символа</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>Дискретность индикации</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Профиль взвешивания</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>Единица мин. веса нетто</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>Мин. вес нетто в %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>Цвет индикатора</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1...3 символа</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Текст индикатора</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation>Универсальный</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Дозирование</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Режим датчика</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Очень быстро</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Быстро и надёжно</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Надёжно</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Очень надёжно</translation>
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
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Индикатор</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID сертификата калибровки</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Дата следующей калибровки</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Сертификат калибровки</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Режим взвешивания</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Выдача значения</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Дискретность индикации</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Компенсация дрейфа нуля</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Минимальный вес нетто</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>Профиль взвешивания 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>Профиль взвешивания 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>Профиль взвешивания 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>Выдача значения</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Очень быстро</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Быстро и надёжно</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Надёжно</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Очень надёжно</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>Режим взвешивания</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Универсальный</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Дозирование</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Режим датчика</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Поставьте ёмкость для тары</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Начать серию измерений</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Поместите следующий образец, чтобы добавить результат</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Поместите образец, чтобы добавить результат</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Поместите следующий образец и добавьте результат</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Поместите образец и добавьте результат</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Продолжить серию измерений</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Снимите образец</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Тарирование...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Обнуление...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Достигнут предел памяти</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>Запустить непрерывное принятие (интервал: %n секунда)</numerusform>
            <numerusform>Запустить непрерывное принятие (интервал: %n секунды)</numerusform>
            <numerusform>Запустить непрерывное принятие (интервал: %n секунд)</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Вывод...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>Непрерывное принятие активно (интервал: %n секунда)</numerusform>
            <numerusform>Непрерывное принятие активно (интервал: %n секунды)</numerusform>
            <numerusform>Непрерывное принятие активно (интервал: %n секунд)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Юстировать</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Начать принятие</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Остановить принятие</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>Принятие веса...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>Выровняйте весы</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Поставьте ёмкость для тары</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Вывести</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Юстировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Вес вне диапазона тары</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Тарирование...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Вес вне диапазона нуля</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Обнуление...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Вес вне диапазона начального нуля</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>Начальное обнуление...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Выполняется юстировка, подождите...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Ожидание стабильного веса...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>юстировка ниже диапазона</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>юстировка выше диапазона</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Вес вне диапазона начального нуля</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Вес вне диапазона нуля</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Вес вне диапазона тары</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Значение в допуске</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>Результаты процесса</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Результаты юстировки</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Результаты тестов</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>Импорт данных и настроек выполнен.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Весы будут перезапущены.</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>Введите</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>Убедитесь, что все четыре опоры стоят устойчиво, затем нажмите «Далее».</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>Выровняйте весы с помощью опор, затем нажмите «Далее».</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>Ослабьте фиксатор, чтобы весы можно было наклонить, затем нажмите «Далее».</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>Выровняйте весы, снова затяните фиксатор, затем нажмите «Далее».</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Юстировка центра уровня</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Шаг %1 из 3</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>Наклоняйте весы, пока пузырёк не окажется в левом целевом круге, затем нажмите «Далее».</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>Наклоняйте весы, пока пузырёк не окажется в правом целевом круге, затем нажмите «Далее».</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>Выравнивайте весы, пока пузырёк не окажется в центральном круге, затем нажмите «Далее».</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Датчик уровня не готов</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Точно в цель</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>Близко к цели</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>Далеко от цели</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>Вращайте четыре регулировочные опоры, пока пузырёк не окажется во внутреннем круге; все четыре опоры должны стоять устойчиво.</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>Ослабьте фиксатор, наклоните весы так, чтобы пузырёк оказался во внутреннем круге, и снова затяните фиксатор.</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>Вращайте две задние регулировочные опоры, пока пузырёк не окажется во внутреннем круге.</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>Помощь в выравнивании</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Датчик уровня не готов</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>Выровнены</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>Достаточно выровнены</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Не выровнены</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>Датчик уровня не отвечает. Проверьте весы или обратитесь в сервис.</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>Взвешивание заблокировано, пока весы не выровнены.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Сведения о лицензиях</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>Сервисное меню</translation>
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
        <translation>Старт</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Гири</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Блокировать</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Разблокир.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
    </message>
</context>
<context>
    <name>QObject</name>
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
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>Восстановление данных для ремонта и настроек выполнено.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Весы будут перезапущены.</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>Образец %1 (идёт измерение)</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>Значения по умолчанию для след. образца (образец %1)</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>Следующий образец (идёт измерение)</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>Следующий образец</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>Идентификаторы типа «образец» не заданы.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID образца</translation>
    </message>
</context>
<context>
    <name>SCR_DatePicker_C</name>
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
<context>
    <name>SCR_MessagePresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Обратитесь в сервисную службу.</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>Если ошибка повторяется, обратитесь в сервисную службу.</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>Источник %1, событие %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Критическая ошибка</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Некритическая ошибка</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Дата и время потеряны</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Питание от батареи потеряно.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Данные типа повреждены.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Прибор будет сброшен и перезапущен.</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>Проверьте настройки даты и времени.</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Подробности ошибки</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Системная ошибка</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Дефект памяти данных.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Неверные данные ячейки.</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>Нет стандартной юстировки.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Дефект памяти программ.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Дефект датчика температуры.</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Неверная марка тензодатчика.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Неверный набор данных типа.</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>Память заполнена.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Неверная метрологически значимая аутентификация.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Связь с весовым мостом невозможна.</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Сбой при запуске</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>При запуске весов возникла проблема. Некоторые данные не удалось правильно прочитать из памяти.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Связь с ветрозащитой невозможна.</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>Данные пользователя повреждены. Некоторые настройки пользователя не удалось правильно прочитать.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>Ветрозащита</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>Ошибка ветрозащиты.</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Неверные данные пользователя</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Данные пользователя повреждены.</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>Некоторые данные пользователя не удалось правильно прочитать из базы данных.</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>Не выключайте весы.</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>Подождите 10 минут, затем перезапустите весы.</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>После перезапуска проверьте настройки даты и времени.</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>Перезапустите весы.&lt;br&gt;&lt;/br&gt;После перезапуска программная подсистема будет загружена автоматически.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Источник %1, событие %2.</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Сохранить файл поддержки</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Подробности ошибки</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>Выполняется: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n образец</numerusform>
            <numerusform>%n образца</numerusform>
            <numerusform>%n образцов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>Завершено: %1/%2</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>образец</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>образцов</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Вес тары</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Начальный вес</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Конечный вес</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Конечный вес %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>Обратные взвешивания %1 завершены</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>Все значения конечных весов %1 собраны.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>Перейдите к конечным взвешиваниям %1.</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Невозможно определить уровень весов.</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>Выключите и снова включите весы.</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>Состояние выравнивания неизвестно</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>Включить режим энергосбережения</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Удалить последнее значение</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>Удалить последнее измеренное значение?</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>Произошла системная ошибка.</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>Перезапустите или сбросьте весы.</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>Есть несохранённые изменения. Включение режима энергосбережения невозможно.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>Отменить изменения и включить режим энергосбережения?</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>Все изменения будут потеряны.</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>Включение режима энергосбережения невозможно.</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Режим энергосбережения</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>Включение режима энергосбережения, подождите...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>Сбой режима энергосбережения</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>Не удалось включить режим энергосбережения,
проверьте, не используется ли USB-накопитель.</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>Профиль взвешивания используется</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>в данный момент используется следующими действиями (текущие измерения):</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>Сохранённые изменения будут применены, как только все измерения будут завершены.</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Сбросить все измеренные значения веса</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>Сбросить все измеренные значения веса выбранных образцов?</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>После сброса образцы можно измерить заново.</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>Остановить рецептуру</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Остановить текущую рецептуру?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Внимание: добавленные результаты будут потеряны.</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>Остановить суммирование</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Остановить текущее суммирование?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Внимание: добавленные результаты будут потеряны.</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>Остановить дифференциальное взвешивание</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>Остановить текущее дифференциальное взвешивание?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Внимание: собранные значения будут потеряны.</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>Выравнивание не завершено</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>Некоторые шаги выравнивания выполнены не полностью.</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>Выровняйте весы, как указано, и/или выполните заключительные инструкции.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Сбой сохранения</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Тест чувствительности</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Тест повторяемости</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Тест внецентренной нагрузки</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Внутренняя юстировка</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>неизвестный тест или юстировка</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Взвешивание</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Счёт штук</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Рецептура</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамический</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Дифференциальное взвешивание</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Контрольное взвешивание</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Суммирование</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Обратное взвешивание</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Внешняя юстировка</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>Внешняя юстировка</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>Внутренняя юстировка</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>Принять вес</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Обнуление</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>Начальный ноль</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>Тарирование</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>Сервисная юстировка</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>Неизвестный процесс</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>Войдите как авторизованный пользователь.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Пользователь с правом доступа «Управление качеством» может войти и разблокировать весы. Остальные пользователи не имеют доступа к весам.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Будет выполнен выход из системы, и весы будут заблокированы.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>«%1» не пройден.</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>Дата блокировки: %1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Невозможно начать юстировку. Завершите, приостановите или прервите текущий процесс, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>Работа с весами по-прежнему возможна, но все принятые/выведенные результаты будут помечены как «недействительные».</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>Поставьте правильную контрольную гирю:</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>Текущая юстировка</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>Нет подходящей контрольной гири.</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>Невозможно начать тест.</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>Невозможно начать юстировку.</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>Примечание: диапазон номинального веса: </translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>Необходимо задать фактический вес.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>Перейдите в раздел настроек «Контрольные гири» и добавьте контрольную гирю, соответствующую текущей конфигурации теста.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>Перейдите в раздел настроек «Контрольные гири» и добавьте контрольную гирю, соответствующую текущей конфигурации юстировки.</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>Номинальный вес:</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>Имя контрольной гири:</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>Гиря (%1) с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>Текущий тест</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>Завершите или прервите «Внешнюю юстировку», прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>Завершите или прервите «Внутреннюю юстировку», прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>Текущее принятие веса</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>Завершите или прервите «Принятие веса», прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>Текущее обнуление</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>Завершите или прервите «Обнуление», прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>Текущее начальное обнуление</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>Завершите или прервите «Начальное обнуление», прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>Текущее тарирование</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>Завершите или прервите «Тарирование», прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>Завершите или прервите тест чувствительности, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>Завершите или прервите тест повторяемости, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>Завершите или прервите тест внецентренной нагрузки, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>Завершите или прервите «Юстировку», прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>Текущая юстировка центра уровня</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>Завершите или прервите «Юстировку центра уровня», прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>Принятие веса</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>Начальное обнуление</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>%1: сбой.</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>Неверное имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Повторите попытку.</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>Пользователь с таким именем не существует.</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>У пользователя с таким именем нет пароля.</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>У пользователя с таким именем нет права на управление пользователями.</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>Для этого должен войти авторизованный пользователь.</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>Пользователь с правом доступа</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>может включить сервисный режим. Остальные пользователи не могут выполнить это действие.</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>может подключиться к PIVE. Остальные пользователи не могут выполнить это действие.</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Изменение температуры</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>Время запуска 1:</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>Время запуска 2:</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>Время запуска 3:</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>Пора выполнить внутреннюю юстировку.</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>Условие запуска:</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>Юстировка уже начата.</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>Тест «до юстировки» не пройден.</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>Тест «после юстировки» не пройден.</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>Внутренняя юстировка не удалась.</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>Внешняя юстировка не удалась.</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>Внутренняя юстировка уже не удалась.</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>Тест уже начат.</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Невозможно начать тест. Завершите, приостановите или прервите текущий процесс, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Тест не пройден - возможных повторов: %1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Если все повторы окажутся неудачными, будет выполнен выход из системы

и весы будут заблокированы.</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>Весы заблокированы вручную.</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>Имя пользователя: %1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>Сбой юстировки - весы заблокированы</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>Весы заблокированы.</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1: сбой %2 раз(а).</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>Повторы больше невозможны. Выполнен выход из системы, весы заблокированы.</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>Контрольную гирю необходимо откалибровать, использовать её больше не следует.</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>Продолжение теста невозможно, тест будет не пройден.</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>Срок действия контрольной гири, используемой в этом тесте, истёк.</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>Срок действия:</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>Контрольную гирю необходимо откалибровать, использовать её больше не следует. Повтор теста невозможен.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>Пользователь с правом доступа «Управление качеством» может войти и разблокировать весы. Остальные пользователи не имеют доступа к весам.</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>Срок действия контрольной гири, используемой в этой внешней юстировке, истёк.</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>Юстировка будет отменена.</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>Тест будет отменён.</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Класс мин. навески</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>Имя профиля взвешивания</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID сертификата калибровки</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Дата следующей калибровки</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>После этого перейдите в настройки профиля взвешивания и обновите/проверьте даты калибровки.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>Срок действия сертификата калибровки истёк. Весы необходимо откалибровать.</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>Срок действия сертификата калибровки скоро истечёт. Весы необходимо откалибровать.</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Завершите, приостановите или прервите текущий процесс, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>Срок действия сертификата калибровки истёк. Весы необходимо откалибровать, они заблокированы.</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>Дата блокировки:</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>Имя гири</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID набора гирь</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>Контрольную гирю необходимо откалибровать. Контрольные гири нельзя использовать после заданной даты следующей калибровки.</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>После этого перейдите в настройки контрольных гирь и обновите дату следующей калибровки.</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>Дата следующего сервиса: %1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>Часов после последнего сервиса: %1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>Неверная контрольная гиря</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>Недостаточно контрольных гирь</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>Для комбинированной гири требуется не менее двух и не более трёх контрольных гирь.</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>Отменить тест</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>Отменить тест?</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>Отменить юстировку</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>Отменить юстировку?</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>Сбой юстировки</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Весы заблокированы</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>Срок контрольной гири истёк</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>Контрольная гиря используется</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Срок сервиса</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>Обратитесь в сервисную службу QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>Слишком большой общий вес</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>Общий вес ёмкости для тары и номинального веса слишком велик, максимальная нагрузка будет превышена.</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>Используйте более лёгкую ёмкость для тары или измените номинальный вес.</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>Нет подходящей контрольной гири</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>Недостаточно доступных контрольных гирь.</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>Выбор контрольной гири невозможен</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>Уже выбраны три контрольные гири.</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>Для заданного минимального класса гирь недостаточно доступных контрольных гирь.</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>Задайте не менее 2 «простых гирь» того же или более высокого класса либо выберите другой минимальный класс гирь.</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>Имя уже существует</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>Введите другое имя.</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Нестабильный вес</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>Тест будет не пройден.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Сбой аутентификации</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Заблокировать весы</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>Заблокировать весы?</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>Для разблокировки весов должен войти авторизованный пользователь.</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>Весы заблокированы</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>Разблокировать весы</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>Разблокировать весы?</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>Неавторизованный пользователь</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>Активация невозможна</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Отключить PIVE</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>Отключить PIVE?</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>Подключение PIVE невозможно</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>Юстировка отменена.</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>Не прикасайтесь к весам.&lt;br&gt;&lt;/br&gt;Дождитесь окончания юстировки или отмените её.</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>Срок юстировки</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Сбой синхронизации времени</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>Не удалось синхронизировать время с сервером времени.</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>Проверьте состояние сетевого подключения и настройки сервера времени.</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Тест не пройден</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Тест не пройден - весы будут заблокированы</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Тест не пройден - весы заблокированы</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>Срок контрольной гири истёк - весы будут заблокированы</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>Следующие контрольные гири используются в одной или нескольких комбинированных гирях и не могут быть удалены.</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>Удалить контрольные гири</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>Удалить выбранные контрольные гири из списка?</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>Эта контрольная гиря используется в одной или нескольких комбинированных гирях. При изменении номинального веса вес комбинированных гирь будет обновлён.</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>Изменения применяются немедленно и сохраняются при выходе из раздела контрольных гирь.</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>Эта контрольная гиря используется в одной или нескольких комбинированных гирях. Выбранный класс ниже требуемого минимального класса гирь и не может быть выбран.</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>в данный момент используется следующими действиями и не может быть выключен:</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>Если вы всё же хотите выключить этот профиль взвешивания, перейдите в контекстные настройки указанных действий и выберите другой профиль.</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Скоро калибровка весов</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Срок калибровки весов</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>Срок калибровки весов - весы будут заблокированы</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>Срок калибровки весов - весы заблокированы</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Требуется калибровка контрольной гири</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>Пора выполнить следующий сервис.</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>Достигнут интервал сервиса.</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>Проблема импорта</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>Проблема восстановления</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>Проблема экспорта</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>Проблема сохранения</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>Проблема резервного копирования</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Экспорт данных и настроек</translation>
    </message>
    <message>
        <source>export</source>
        <translation>экспорт</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>Операция «%1» невозможна.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>На USB-накопителе недостаточно свободного места.</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>Возможно, накопитель защищён от записи.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>При экспорте возникла проблема.</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>Повторный экспорт, подождите...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>серийный номер</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>версия ПО</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>серийный номер и версия ПО</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>Файл импорта получен с весов, у которых другой параметр: %1.</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>настройки приложений</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>настройки качества</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>настройки приложений и настройки качества</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>Некоторые элементы (%1) невозможно импортировать.</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>Всё равно выполнить импорт?</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>Файл восстановления получен с весов, у которых другой параметр: %1.</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>Некоторые данные и настройки могут быть сброшены на значения по умолчанию.</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>Всё равно выполнить восстановление?</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Импорт данных и настроек</translation>
    </message>
    <message>
        <source>import</source>
        <translation>импорт</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>кабель отключён</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>проблема подключения</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet: %1. Соединение Ethernet потеряно.</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>Проверьте все соединения и повторите операцию «%1».</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>сохранение</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>экспорт</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>При выполнении операции «%1» возникла проблема.</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>Проверьте все соединения и повторите экспорт.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>Подключите другой USB-накопитель и повторите экспорт.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>Операция «Экспорт данных и настроек» невозможна.</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>Операция «Сохранить файл поддержки» невозможна.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>Подключите другой USB-накопитель и повторите сохранение.</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>Сбой обновления ПО.</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>Необходимо восстановить предыдущую версию ПО весов.</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>Получено неизвестное событие!</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>Получено неизвестное событие!</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>Невозможно восстановить предыдущую версию ПО весов.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Проверьте все соединения и повторите вывод.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Служба QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Весы Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Ввод в позицию курсора</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>При передаче данных возникла проблема.</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>Передача данных в «%1» невозможна.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>Отменить вывод результатов (%1)?</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>Экспорт файла на USB-накопитель невозможен.</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>Экспорт файла на файловый сервер невозможен.</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>Экспорт файла на накопитель невозможен.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Проверьте накопитель и папку и повторите вывод.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>Отменить вывод (%1)?</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>Экспорт файла на файловый сервер невозможен.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>Проверьте заданные учётные данные и все соединения и повторите вывод.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>Проверьте заданные учётные данные и все соединения и повторите экспорт.</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>При импорте возникла проблема.</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>Импорт файла с файлового сервера невозможен.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>Проверьте заданные учётные данные и все соединения и повторите импорт.</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>При сохранении возникла проблема.</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>Сохранение файла на файловый сервер невозможно.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>Проверьте заданные учётные данные и все соединения и повторите сохранение.</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>При резервном копировании возникла проблема.</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>Резервное копирование на файловый сервер невозможно.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>Проверьте заданные учётные данные и все соединения и повторите резервное копирование.</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>При восстановлении возникла проблема.</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>Восстановление с файлового сервера невозможно.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>Проверьте заданные учётные данные и все соединения и повторите восстановление.</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>Вы можете оставить предыдущую версию ПО, обновить ПО до другой версии или обратиться в сервисную службу.</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>Возникла непредвиденная проблема ПО.</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>Выполнен возврат ПО к предыдущей версии (%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>Пользователь с таким именем уже существует.</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>Группа с таким именем уже существует.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Пароль изменён</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>Пароль задан</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Идентификация устройства</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Код сопряжения</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[BT ID устройства]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>Подключите USB-накопитель.</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>Подключите USB-накопитель или активируйте службу «Файловый сервер».</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>Файловый сервер не обнаружен.</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>Нет доступа к файловому серверу с заданными учётными данными.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>сохранение</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>Операция «%1» на USB-накопитель невозможна.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>Операция «%1» на файловый сервер невозможна.</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>Проверьте накопитель и повторите операцию «%1».</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>Экспорт файла в %1 невозможен.</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>файловый сервер</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>Операция «Резервная копия данных для ремонта» невозможна.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Весы будут перезапущены.</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>Примечание: после импорта весы будут перезапущены, это может занять некоторое время.</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>Отменить сохранение</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>Отменить вывод</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>Не извлекайте USB-накопитель.</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>Не отключайте питание.</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>Во время обновления весы перезапускаются автоматически.</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>Проблема обновления ПО</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>Сбой обновления ПО</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>При обновлении возникла проблема.</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>Накопитель не найден</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>Проверьте настройки и состояние подключения файлового сервера и повторите попытку.</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>Сброс пароля изменён</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>Новый пароль вступит в силу после сохранения.</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>Отменить экспорт</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>Отменить экспорт данных и настроек?</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>Файл импорта несовместим с этими весами и не может быть импортирован.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>Выберите подходящий файл и повторите импорт.</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>Файл восстановления несовместим с этими весами и не может быть импортирован.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>Выберите подходящий файл и повторите восстановление.</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>Проверьте накопитель и повторите резервное копирование.</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>Во время резервного копирования возникла проблема.</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>Проверьте все соединения и повторите резервное копирование.</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>Возможно, файл импорта повреждён и не может быть прочитан.</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>Проверьте файл и повторите импорт.</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>Возможно, файл восстановления повреждён и не может быть прочитан.</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>Проверьте файл и повторите восстановление.</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>Подключите другой USB-накопитель и повторите резервное копирование.</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>Все пользователи, включая текущего активного пользователя, могут быть заменены или удалены.</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>Сбросить весы</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>Сбросить весы, удалить все данные пользователей и вернуть заводские настройки?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>Отменить сохранение файла поддержки?</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>Предупреждение об установке</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>Файл обновления ПО несовместим с этими весами и не может быть скопирован.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>Выберите подходящий файл и повторите обновление.</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>Выбранное обновление ПО не разрешено для этих весов и не может быть установлено.</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>Выберите другой файл и повторите обновление ПО.</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>Сбой восстановления ПО.</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>Можно повторить обновление ПО.</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>Предупреждение о возврате версии ПО</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>Вы выбрали возврат к предыдущей версии ПО.</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>Все настройки и данные будут потеряны.</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>Всё равно выполнить возврат версии?</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>Подключите USB-накопитель.</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>Обновление ПО......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Экспорт файла на USB-накопитель невозможен.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Подключите другой USB-накопитель и повторите вывод.</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>Проблема печати</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>При печати возникла проблема.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Печать невозможна.</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>Повторная печать, подождите...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>Проблема передачи</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>Повторная передача, подождите...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>Отменить резервное копирование</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>Отменить резервное копирование данных для ремонта?</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>Отмена, подождите...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>Обновление сенсорного экрана</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>Сбой тестового экспорта</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>Невозможно экспортировать файлы.</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>Проблема проверки</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>Невозможно проверить настройки файлового сервера.</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>Сеть неактивна</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>Включите Ethernet, чтобы сохранить настройки файлового сервера и работать со службой.</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>Возврат версии ПО</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>При переносе данных возникла проблема.</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>Удалить пользователя?</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>Пароль станет неактивным после сохранения.</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Запрос Bluetooth-подключения</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>Устройство запрашивает подключение к весам.</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>Проверьте код сопряжения и начните подключение.</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>Проверьте настройки и состояние подключения файлового сервера.</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>Значение результата «ноль» вне диапазона допуска. Результат исключён из статистики.</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>Значение результата вне заданного диапазона допуска. Результат исключён из статистики.</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>Значение веса «ноль» вне диапазона допуска. Результат исключён из статистики.</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>Значение веса вне заданного диапазона допуска. Результат исключён из статистики.</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>Диапазон допуска:</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>Вы только что добавили результат 999.</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>Вы только что добавили тару 999.</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>Достигнут предел памяти результатов.</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>Достигнут предел памяти тары.</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>«ID образца» с таким значением уже существует.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; «%1» .</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>Введите другое значение.</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>Выполняется: %1.</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>Автоматическая юстировка после выравнивания не может начаться.</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>Перед подтверждением отмены верните фиксаторы в исходное положение, как показано.</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>Перед подтверждением отмены поверните опору в нижнее положение.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>– перегрузка</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>– недогрузка</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>Все разницы рассчитаны.</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>(образцов: %1/%2).</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>Ещё не все разницы рассчитаны.</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>(не завершено образцов: %1/%2).</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>Все разницы рассчитаны (%1/%1).</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>Если образец требует дальнейшей обработки, нажмите «+», чтобы добавить ещё одно обратное взвешивание.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>распечатка</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Распечатка</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>экспорт файлов</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Экспорт файла</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>Устройство в данный момент используется при выводе для функции: %1.</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>Если удалить устройство, функция «%1» будет недоступна.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>«%1» в данный момент используется для передачи данных при выводе.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>Если выключить службу и сохранить изменения, функция «Передача данных» будет выключена автоматически.</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Файловый сервер</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>«%1» в данный момент используется для экспорта файлов при выводе.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>Если выключить службу и сохранить изменения, функция «Экспорт файла» будет выключена автоматически.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>Порт «%1» уже используется другой службой и не может быть принят.</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>Введите другой номер.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Преобразователь USB-RS232</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>service</source>
        <translation>служба</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>удалить</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>деактивировать</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1 уже настроено для интерфейса %2.</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Чтобы использовать новое устройство с интерфейсом %1, перенастройте уже имеющийся элемент (%2) на другой интерфейс или выберите «%3».</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Чтобы использовать новую службу с интерфейсом %1, перенастройте уже имеющийся элемент (%2) на другой интерфейс или выберите «%3».</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1 уже настроено для интерфейса USB.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>Чтобы использовать новую службу с интерфейсом USB, перенастройте имеющуюся службу на другой интерфейс или деактивируйте её.</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>Обнуление невозможно.</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>Уменьшите нагрузку на чашку весов.</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>Увеличьте нагрузку на чашку весов.</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>Вес выше предела диапазона начального нуля.</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>Вес ниже предела диапазона начального нуля.</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Вес вне диапазона нуля</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Вес вне диапазона тары</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>Вес выше предела диапазона нуля.</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>Вес ниже предела диапазона нуля.</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>Вес выше предела диапазона тары.</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>Вес ниже предела диапазона тары.</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>Тарирование невозможно.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>Устройство того же типа уже подключено и готово к работе.</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>Чтобы использовать новое устройство (%1), отключите оба устройства и снова подключите новое.</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>Сервисный код</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>Новый пароль и подтверждение пароля не совпадают.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>Функция недоступна.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Включите управление пользователями, чтобы работать с этой функцией.</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>Изменения будут применены после сохранения общих настроек.</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Отменить измерение</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>Завершите или прервите текущую работу, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>Отменить внесённые изменения?</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>Интерфейс используется</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>Устройство уже настроено</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>Сообщите этот код представителю сервисной службы QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>Введите правильный пароль.</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>Недопустимое имя</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>«Service» и «System» нельзя использовать в качестве имени пользователя.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Синхронизация времени</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>Включите Ethernet, чтобы работать с этой функцией.</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>Удалить последний результат</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>Удалить последний добавленный результат из списка?</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>Остановить серию</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>Остановить текущую серию?</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>Внимание: добавленные результаты будут потеряны.</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Сбросить счётчик</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>Сбросить счётчик идентификаторов на значение по умолчанию?</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>Будет применено значение счётчика, заданное в настройках приложения.</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>Значение вне диапазона допуска</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Достигнут предел памяти</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>Значение уже существует</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>Юстировка не может начаться</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Юстировка центра уровня</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>Юстировка центра индикатора уровня задаёт точное центральное положение пузырька и корректирует возможные смещения.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Внимательно следуйте инструкциям.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Примечание: выполняйте юстировку, только если помощь в выравнивании работает неправильно.</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>Отменить юстировку центра уровня</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>Отменить юстировку центра уровня?</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>Датчик уровня будет возвращён в предыдущее состояние.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>Отменить измерение плотности?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>Отменить измерение дозаполнения?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>Отменить измерение динамического взвешивания?</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>Измерение динамического взвешивания отменено.</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>Отрицательный вес</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>Отрицательные значения веса нельзя вывести или добавить к результатам.</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Остановить измерение</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>Остановить текущее обратное взвешивание?</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>Внимание: собранные значения будут потеряны.</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>Завершить измерение</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>Разница ещё не рассчитана.</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>Завершить текущее обратное взвешивание?</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>Образцы завершены</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Проверьте результаты и завершите дифференциальное взвешивание.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;При необходимости добавьте образцы или обратные взвешивания к выбранным образцам и продолжите порядок взвешивания.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Завершить дифференциальное взвешивание</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Завершить текущее дифференциальное взвешивание?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Перед завершением:&lt;br&gt;&lt;/br&gt;проверьте результаты. При необходимости добавьте образцы или обратные взвешивания к выбранным образцам и продолжите порядок взвешивания.</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>Сбой коррекции потерь</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>Нестабильный вес.</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>Не удалось скорректировать начальный вес.</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>Образец завершён</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>Автоматический ноль активен</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>Функция «Автоматический ноль» в данный момент активна.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>Если вы используете функцию «Коррекция потерь» и продолжите, функция «Автоматический ноль» будет автоматически деактивирована.</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>Коррекция потерь активна</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>Функция «Коррекция потерь» в данный момент активна.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>Если вы используете функцию «Автоматический ноль» и продолжите, функция «Коррекция потерь» будет автоматически деактивирована.</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>Серия измерений активна</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>Функция «Серия измерений» в данный момент активна.</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>Если вы используете режим принятия «Непрерывно» и продолжите, функция «Серия измерений» будет деактивирована.</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>Выбран непрерывный режим</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>В данный момент выбран режим принятия веса «Непрерывно».</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>Если вы используете функцию «Серия измерений» и продолжите, режим принятия веса будет изменён на «Стабильно».</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Сбой подключения</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>Сопряжение / подключение к устройству невозможно.</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Тест Sluvor</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>Выполняется тест Sluvor...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>Перезапустите весы после завершения теста Sluvor!</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Лицензионное соглашение (EULA)</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>Для работы с весами необходимо принять Лицензионное соглашение с конечным пользователем (EULA) Quorbel-Pralde на программное обеспечение.</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>Изменение назначенной группы</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>Вы вошли в систему и изменили свою назначенную группу.</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>После сохранения настроек пользователя будет выполнен автоматический выход.</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>Изменения будут применены после входа.</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Обработка ошибок</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>Функция позволяет пользователю с правом доступа «Настраивать тесты» задать допустимое число неудачных тестов до автоматической блокировки весов.</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>Функция не реализована</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>Эта функция ещё не реализована. Она будет добавлена позже.</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>Выключить управление пользователями</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>Будет выполнен автоматический выход.</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>Функция «Заблокировать весы» больше не будет доступна.</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>Блокировать связь</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>Все интерфейсы будут заблокированы, и подключённые устройства, службы и внешние системы больше не будут доступны.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;Все настройки и функции, связанные со связью весов, будут скрыты.</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>Управление пользователями включено</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>Вы вошли как пользователь «Administrator» и имеете доступ ко всем разделам системы.</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>Настройки управления пользователями доступны в меню. Рекомендуется задать пароль для пользователя «Administrator».</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Срок калибровки истёк</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>Функция заблокирует весы, как только истечёт срок действия сертификата калибровки весов.</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Удалить устройство</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>Возможно повреждение устройства</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>Если вы выбираете «Второй дисплей», сначала убедитесь, что к интерфейсу RS232 не подключено другое устройство.</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>Другие устройства могут быть повреждены из-за напряжения.</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>Сбой тестовой печати</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>Невозможно напечатать тестовую страницу.</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>Проверьте настройки и состояние подключения принтера и повторите попытку.</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>в данный момент используется следующими устройствами/службами.</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>Если выключить интерфейс и сохранить изменения, устройства будут удалены из списка, а службы автоматически деактивированы.</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>Служба используется</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Порт используется</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Значение вне диапазона</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>Значение вне диапазона и не может быть принято.</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>Допустимый диапазон:</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Вес вне диапазона начального нуля</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>Устройство того же типа уже настроено и готово к работе.</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>Чтобы использовать новое устройство, продолжите настройку.</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>Новое устройство будет готово к работе после сохранения. Имеющееся устройство будет заменено автоматически.</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>Устройство не распознано</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>Формат подключённого устройства не поддерживается. Устройство не может быть использовано.</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Запросить сброс пароля</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>Вы получите временный пароль.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Настройки сохранены</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>Настройки сохранены и ещё применяются.</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Срок теста - чувствительность</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Срок теста - повторяемость</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Срок теста - внецентренная нагрузка</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Срок юстировки - внутренняя</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Скоро тест - чувствительность</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Скоро тест - повторяемость</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Скоро тест - внецентренная нагрузка</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>Скоро срок: %1.</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>Есть несохранённые данные. Невозможно начать тест. Сохраните изменения, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>Тест уже выполняется.</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>Напоминание будет каждые %1 ч.</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>Невозможно начать тест. Сохраните изменения, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>Пора выполнить: %1.</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>Пока тест не выполнен, работа с приложениями взвешивания невозможна.</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>Пока весы не выровнены, невозможно получать и использовать значения веса для работы.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>Скоро тест</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>Срок теста</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Весы не выровнены</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>Весы не выровнены.</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>Выровняйте весы, прежде чем продолжить работу.</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>Прежние настройки сохранены.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>Чтобы использовать новую службу с интерфейсом USB, перенастройте имеющееся устройство на другой интерфейс или удалите его.</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>Настройки не применены</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>Сеть не приняла настройки Ethernet.</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>Проверка файла обновления ПО не завершена.</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>Текущее ПО</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>Проверка завершена</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>ПО можно установить</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>Установка завершена</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Установленное ПО</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>Состояние установки</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>Установка системы...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>Система установлена</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>Установка системы</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>Загрузка подсистем...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>Подсистемы загружены</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>Загрузить подсистемы</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>Перенос данных</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>Данные перенесены</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>Перенос данных</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>Периодичность</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Уведомление</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> образцов</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> образец</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>Подключите устройство через USB.</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Введите</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>Для сброса пароля необходимо обратиться в сервисную службу QUORBEL PRALDE.&lt;br/&gt;&lt;br/&gt;Введите имя пользователя, которому нужен новый пароль.</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Введите</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>Следующий вход возможен через %1 с</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>Автоматический выход</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>Вызванный вес</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> образцов</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> образец</translation>
    </message>
</context>
</TS>
