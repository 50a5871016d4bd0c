<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapas.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Adiustacje</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Testy</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>Zdarzenia startu</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informacje o wadze</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>Informacje serwisowe i wsparcie</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>Identyfikacja wagi</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>Zalogowany użytkownik</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>Oprogramowanie – istotne dla OIML</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>Oprogramowanie - inne</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Sprzęt</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>Umowa licencyjna użytkownika</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>Informacje o licencjach</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>Informacje serwisowe</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>Kontakt z serwisem</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Zgłoszenie serwisowe</translation>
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
        <translation>Pomoc poziomowania</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Zarządzanie użytkownikami</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wylogowanie</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Zablokuj wagę</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>Pomoc poziomowania</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
</context>
<context>
    <name>BluetoothPairingConnectingDevicesScreenScreen</name>
    <message>
        <source>Connecting with the device, please wait...</source>
        <translation>Łączenie z urządzeniem, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Wyszukiwanie urządzeń...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> próbek</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> próbka</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> zakończono</translation>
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
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>Umowa licencyjna użytkownika końcowego</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>Umowę licencyjną można w każdej chwili przeczytać w sekcji „Informacje o wadze”.</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>Kopia jest również dołączona do dokumentacji dostarczonej z wagą.</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>Akceptuję warunki umowy licencyjnej</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>próbek</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>próbka</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Interfejsy</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>Urządzenia /
drukarki</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Usługi</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>Ważenie / jakość</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>Data / czas / język</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Ekran / Glimbar / dźwięk</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Ekran / dźwięk</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>Wykonywanie adiustacji</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Wykonywanie testów</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Konfiguracja aplikacji</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Anulowanie wyników</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Wyświetlanie historii</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Zarządzanie jakością</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Zarządzanie użytkownikami</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>Aktywne (wszystkie)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nazwa grupy</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>Przypisani użytkownicy</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>Uprawnienia do działań</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Uruchamianie aplikacji</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>Uprawnienia do konfiguracji ogólnej</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 znaki - unikalna nazwa</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>%n godzinę przed testem</numerusform>
            <numerusform>%n godziny przed testem</numerusform>
            <numerusform>%n godzin przed testem</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabilna</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Natychmiast</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>Automatycznie, stabilna (bez zera)</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>Automatycznie, stabilna (z zerem)</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>Automatycznie, stabilna</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Ciągle</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>Bez zera</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>Z zerem</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Kabel odłączony</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Czytnik kodów kreskowych</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Drugi wyświetlacz</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Przełącznik nożny</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Wstaw w miejscu kursora</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Usługa QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Waga Trovanelle</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Konwerter USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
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
        <translation>7/parzysta</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/nieparzysta</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/brak</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/brak</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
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
        <translation>2 bity</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Polecenia Dazudorez 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Polecenia Dazudorez 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>SPACJA</translation>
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
        <translation>Wagi klasyczne</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>Ustawienia wagi</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Zarządzanie użytkownikami</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>Ustawienia jakości</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Własna</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Ważenie</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>Liczenie sztuk</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Ważenie procentowe</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptura</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Ważenie dynamiczne</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Ważenie różnicowe</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Kontrola pipet</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Ważenie kontrolne</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>Mnożenie przez dowolny współczynnik</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>Dzielenie przez dowolny współczynnik</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Test rutynowy</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Sumowanie</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Ważenie zwrotne</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkcja</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test czułości</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test powtarzalności</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test mimośrodowości</translation>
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
        <translation>Adiustacja zewnętrzna</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Adiustacja wewnętrzna</translation>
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
        <translation>Adiustacja ekranu dotykowego</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>Adiustacja e-poziomowania</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>Test silnika adiustacji</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>Pive w trybie użytkownika</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>Ogólny</translation>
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
        <translation>Zakres akceptacji w ± %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>Ważenie</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Liczenie</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>Ważenie
procentowe</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>Recep-
tura</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>Ważenie
dynamiczne</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>Ważenie
różnicowe</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>Kontrola
pipet</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>Ważenie
kontrolne</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>Ważenie
ze współczynnikiem</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Sumowanie</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>Ważenie
zwrotne</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Czułość</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>Powtarzal-
ność</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Mimośrodowość</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Zewnętrzna</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Wewnętrzna</translation>
    </message>
    <message>
        <source>External
(OFF)</source>
        <translation>Zewnętrzna
(WYŁ.)</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>Wewnętrzna
(WYŁ.)</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Wszystkie WYŁ.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>Nazwa pola</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>Stara wartość</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Nowa wartość</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/czas</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Adiustacja środka poziomu wykonana</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>Adiustacja środka poziomu cofnięta</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>Zmieniono hasło użytkownika</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>Reset wagi</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>Zmieniono datę/czas</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>Zmieniono format daty i czasu</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>Format daty/czasu</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Włączenie</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>Utworzono użytkownika</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>Usunięto użytkownika</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>Zmieniono użytkownika</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Przypisana grupa</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Język użytkownika</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Uruchamianie aplikacji</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>Wykonywanie adiustacji</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Wykonywanie testów</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Konfiguracja aplikacji</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Wyświetlanie historii</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Anulowanie wyników</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Zarządzanie jakością</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Zarządzanie użytkownikami</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Ważenie zwrotne</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Ważenie kontrolne</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Liczenie</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Ważenie różnicowe</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Ważenie dynamiczne</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Ważenie ze współczynnikiem</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptura</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Ważenie procentowe</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Kontrola pipet</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Sumowanie</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Ważenie</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>Zmieniono grupę</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nazwa grupy</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Zmieniono adiustację</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Adiustacja</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profil ważenia</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>Strategia adiustacji</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Adiustacja zewnętrzna</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Adiustacja wewnętrzna</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test „przed adiustacją”</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test „po adiustacji”</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>Stan granicy kontrolnej</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Granica kontrolna</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Granica ostrzegawcza</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>Stan granicy ostrzegawczej</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Obsługa błędów</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planowanie</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Start po zmianie temperatury</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Start po poziomowaniu</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Start po włączeniu</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>Harmonogram planowania</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Czas startu</translation>
    </message>
    <message>
        <source>state</source>
        <translation>stan</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Preferowane dni</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Masa nominalna</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Klasa odważnika</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>Stan obsługi błędów</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>Stan planowania</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Typ planowania</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienie</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Preferowany dzień</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Wystąpienie dnia</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>Zmieniono test rutynowy</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Test rutynowy</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test czułości</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Taruj pojemnik</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>Punkt testowy 1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>Stan punktu testowego 2</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>Punkt testowy 2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test powtarzalności</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>Liczba powtórzeń</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test mimośrodowości</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>Utworzono odważnik testowy</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Odważnik testowy</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>Usunięto odważnik testowy</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>Zmieniono odważnik testowy</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>Nazwa odważnika testowego</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID odważnika testowego</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID zestawu odważników</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Masa rzeczywista</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>Stan daty następnej kalibracji</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Data następnej kalibracji</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimalna klasa odważnika</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Odważniki testowe</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>Zmieniono profil ważenia</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>Stan profilu ważenia %1</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stan najmniejszej masy netto</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Najmniejsza masa netto</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Tryb ważenia</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Otoczenie</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Kompensacja dryftu zera</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Zwolnienie wartości</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Działka odczytowa</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>Stan wskaźnika</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Tekst wskaźnika</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>Kolor wskaźnika</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>Stan świadectwa kalibracji</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID świadectwa kalibracji</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data kalibracji</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>Zmieniono datę i czas</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>Włączono zarządzanie użytkownikami</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>Wyłączono zarządzanie użytkownikami</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>Waga zablokowana przez test rutynowy</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>Waga zablokowana przez adiustację</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>Waga zablokowana przez użytkownika</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Waga odblokowana</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Adiustacja środka poziomu</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Włączenie wagi</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Bez preferencji</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Pierwszy</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Drugi</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Trzeci</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Czwarty</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Co dwa tygodnie</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Co dwa miesiące</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Co kwartał</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Dwa razy w roku</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Bardzo szybko</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Szybko i niezawodnie</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Niezawodnie</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Bardzo niezawodnie</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Bez adiustacji</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Uniwersalny</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dozowanie</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Tryb czujnika</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceOverviewPresenter_C</name>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Połączenie fizyczne</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bity/parzystość</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Sterowanie przepływem</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit stopu</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nazwa produktu</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Producent</translation>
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
        <translation>Wyślij / start / kontynuuj</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkcja</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>Urządzenie USB</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Typ urządzenia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimalna klasa odważnika</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>Połączenie fizyczne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>Strategia adiustacji</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Bez adiustacji</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Adiustacja zewnętrzna</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Adiustacja wewnętrzna</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>domyślnie</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Kontrolna</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Ostrzegawcza</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± Granica kontrolna w %</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± Granica ostrzegawcza w %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>Obsługa błędów</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>Funkcja automatycznie blokuje wagę, gdy adiustacja się nie powiedzie.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>Funkcja jest niedostępna.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Aby korzystać z tej funkcji, włącz zarządzanie użytkownikami.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>Zmiana temperatury</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Czas (wg harmonogramu)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Uruchomienie</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Poziomowanie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Własna</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Brak poziomu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specyfikacja</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Zarzą-
dzanie</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>Adiustacja zewnętrzna</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>Adiustacja wewnętrzna</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Zarządzanie</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Konfiguracja raportu</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Konfiguracja główna</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profil ważenia</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Najmniejsza masa netto</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Nagłówek i stopka</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informacje o wadze</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informacje o jakości</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>Waga zadiustowana</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura czujnika</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Start adiustacji</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID odważnika testowego</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Klasa odważnika</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Masa nominalna</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Masa rzeczywista</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Data następnej kalibracji</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID zestawu odważników</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Typ odważnika testowego</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimalna klasa odważnika</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Wyzwalacz</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Granica ostrzegawcza</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Granica kontrolna</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Odchyłka testu „przed adiustacją”</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Wynik testu „przed adiustacją”</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Odchyłka testu „po adiustacji”</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Wynik testu „po adiustacji”</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Adiustacja zewnętrzna</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Adiustacja wewnętrzna</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>Adiustacja serwisowa</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Zaliczony</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Zaliczony (ostrzeżenie)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>Anulowano (przez użytkownika)</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>Anulowano (nieprawidłowe obciążenie wstępne)</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>Anulowano (zbyt duży dryft)</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>Anulowano (niestabilna masa)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Brak poziomu</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Odważnik łączony</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Nie wykonano</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Zmiana temperatury</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Czas (wg harmonogramu)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Uruchomienie</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Poziomowanie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>Zewnętrzna serwisowa adiustacja czułości</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>3-punktowa zewnętrzna serwisowa adiustacja liniowości</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>5-punktowa zewnętrzna serwisowa adiustacja liniowości</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>Wewnętrzna adiustacja czułości (użytkownik)</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>3-punktowa wewnętrzna adiustacja użytkownika</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>Wewnętrzna serwisowa adiustacja czułości</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>3-punktowa wewnętrzna serwisowa adiustacja liniowości</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>Standardowa adiustacja serwisowa</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Własna</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Poza granicami ostrzegawczymi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niezaliczony</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Próbki</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identyfikatory</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Brak wyników.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Pokaż poprzednie</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Pokaż następne</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> różnica</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> różnice</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> próbka</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> próbek</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rozstęp</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>Średnia x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Wzgl. odchylenie standardowe</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>Jednostka różnicy</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Procent (%)</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>Procent bezwzględny (% Abs.)</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>Wilgotność ATRO (%AM)</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>Sucha masa ATRO (%AD)</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% miejsca dziesiętne</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Wartość różnicy</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>Bez znaku (wartość bezwzględna)</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Ze znakiem</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Ważenia zwrotne</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 na próbkę</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Kolejność ważenia</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Najpierw początkowe</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Próbka po próbce</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>Przejście do dowolnej próbki jest zawsze możliwe.</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Tryb startu</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>Automatycznie – po 3 sekundach</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Ważenie</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Główne</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>Format ID</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatyzacja</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Liczenie</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptura</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Ważenie dynamiczne</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Ważenie różnicowe</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Ważenie kontrolne</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Sumowanie</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Ważenie zwrotne</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkcja</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>Konfiguracja ważenia</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Konfiguracja raportu</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Konfiguracja główna</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Cel i tolerancje</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Masa docelowa</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolerancje</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancja</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Znacznik czasu]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID próbki</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Seria / statystyka</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Masa informacyjna</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profil ważenia</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Najmniejsza masa netto</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>Tryb przejęcia masy</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>Seria pomiarowa</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>Obliczenia statystyczne</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>Zakres akceptacji</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>Automatyczne zero</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>Automatyczna tara</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>Tara zadana</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Recall weight</source>
        <translation>Przywołanie masy</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Nagłówek i stopka</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informacje o wadze</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informacje o jakości</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informacje o zadaniu</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Szczegóły wyniku</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApprovedModeSelectionPresenter_C</name>
    <message>
        <source>Approved mode</source>
        <translation>Tryb legalizowany</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>Adiustacja wewnętrzna - opcje zakończenia</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>Wymuś adiustację (bez testu „przed adiustacją”)</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>Zakończ bez adiustacji</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Preferowane dni</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>Planowanie - zdarzenia startu</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>Planowanie - harmonogram</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Start po zmianie temperatury</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Start po poziomowaniu</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Start po włączeniu</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Czas startu</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Czas startu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>Automatyczne zero - próg w %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>Jednostka automatycznego zera</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>Wynik pośredni</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Ważenie zwrotne</translation>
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
        <translation>Nie OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Brak poziomu</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Poniżej najmniejszej masy netto</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Wyłączono ze statystyki</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stan wyniku</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Masa początkowa</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Masa końcowa</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Masa netto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Masa brutto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stan najmniejszej masy netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>Taruj pojemnik</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Jednostka różnicy</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% miejsca dziesiętne</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Bez znaku</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Ze znakiem</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Wartość różnicy</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Wartości początkowe ważenia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Rozpocznij serię pomiarową</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Umieść pojemnik tary</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarowanie...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>Umieść próbkę, aby zaakceptować</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>Umieść próbkę i zaakceptuj</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Przejmowanie masy...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>Umieść przetworzoną próbkę, aby zaakceptować</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>Umieść przetworzoną próbkę i zaakceptuj</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>Sprawdź wartości i zakończ, aby wyświetlić wynik</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>Kontynuuj pomiar i serię</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Kontynuuj pomiar</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Kontynuuj serię pomiarową</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Rozpocznij następny pomiar</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Osiągnięto limit pamięci</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Masa początkowa</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Masa końcowa</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Usuń ostatnią wartość</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>Przygotowywanie kopii zapasowej, proszę czekać...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Kopia zapasowa danych naprawczych</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>Eksportowanie kopii zapasowej, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>Kopia zapasowa danych naprawczych</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nazwa i lokalizacja pliku</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>Usuń pliki w tej ścieżce i spróbuj ponownie!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>Menu wagi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>Czytnik kodów kreskowych</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Połączenie fizyczne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Urządzenie Bluetooth</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identyfikacja urządzenia</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Kod parowania</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Kontynuuj, aby zaakceptować kod parowania.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Urządzenie Bluetooth</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Nie znaleziono urządzenia.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Upewnij się, że urządzenie do dodania i połączenia jest wykrywalne i znajduje się w zasięgu.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Identyfikacja Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Urządzenie Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Urządzenie Bluetooth</translation>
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
        <translation>Identyfikacja Bluetooth</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>Brak dostępnych urządzeń/usług</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Separator pól</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>Tryb przejęcia masy</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Ciągle</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation>%1 % wartości docelowej</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>Próg kontroli</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Masa docelowa w %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerancje w %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerancja w %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerancja w %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cel</translation>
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
        <translation>Próg kontroli</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>W % wartości docelowej</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>Stan wartości nieokreślony</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Wartość poniżej tolerancji</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Wartość w tolerancji</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Wartość powyżej tolerancji</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Umieść pojemnik tary</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Wysyłanie...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Umieść następną próbkę, aby dodać wynik</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Umieść próbkę, aby dodać wynik</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Umieść następną próbkę i dodaj wynik</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Umieść próbkę i dodaj wynik</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Rozpocznij serię pomiarową</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Kontynuuj serię pomiarową</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Zdejmij próbkę</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarowanie...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerowanie...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Osiągnięto limit pamięci</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nazwa odważnika testowego</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimalna klasa odważnika</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Masa nominalna</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>Brak odpowiedniego odważnika testowego.</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>Zdefiniuj co najmniej 2 odważniki klasy %1 lub lepszej</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>Odważniki testowe (%1 lub lepsze)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>Opis 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Opis 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Opis 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>Informacje tytułowe</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informacje o wadze</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informacje o zadaniu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>domyślnie</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Kontrolna</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Ostrzegawcza</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>Granica kontrolna w </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>Granica ostrzegawcza w </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>Jednostka ± granicy kontrolnej / ostrzegawczej</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>Usuń odważniki testowe</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>Gęstość cieczy pomocniczej w g/cm3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Nazwa cieczy pomocniczej</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>Woda destylowana</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Ciecz pomocnicza</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>Gęstość cieczy</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>Gęstość ciała stałego</translation>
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
        <translation>Nie OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Brak poziomu</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Poniżej najmniejszej masy netto</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Wyłączono ze statystyki</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stan wyniku</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>Masa w powietrzu</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>Masa w cieczy</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>Objętość próbki</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Nazwa cieczy pomocniczej</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Gęstość cieczy pomocniczej</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Masa netto</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Masa brutto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stan najmniejszej masy netto</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Woda destylowana</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>%n miejsce dziesiętne</numerusform>
            <numerusform>%n miejsca dziesiętne</numerusform>
            <numerusform>%n miejsc dziesiętnych</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Wynik gęstości</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>Temperatura w °C</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation>Ciało stałe</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Ciecz</translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation>Typ oznaczenia</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>0 miejsc dziesiętnych</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>1 miejsce dziesiętne</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 miejsca dziesiętne</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>3 miejsca dziesiętne</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>4 miejsca dziesiętne</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>5 miejsc dziesiętnych</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Wynik gęstości</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Wartości początkowe ważenia</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Woda destylowana</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Ciecz pomocnicza</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Gęstość cieczy pomocniczej</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Rozpocznij serię pomiarową</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>Przygotuj wagę i zaakceptuj, aby tarować</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarowanie...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>Umieść próbkę na szalce i zaakceptuj</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>Umieść próbkę w cieczy pomocniczej i zaakceptuj</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Rozpocznij następny pomiar</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Kontynuuj serię pomiarową</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerowanie...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Osiągnięto limit pamięci</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Woda destylowana</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - Przygotowanie</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - Masa w powietrzu</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - Masa w cieczy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25 znaków</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsSettingPresenter_C</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Próbka</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Wartość domyślna</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Znacznik czasu]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Wartość automatyczna</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Monit o wprowadzenie</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1...15 znaków</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Kod parowania</translation>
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
        <translation>8/brak</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/brak</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/parzysta</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/nieparzysta</translation>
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
        <translation>Brak</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 bity</translation>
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
        <translation>Wyślij / start / kontynuuj</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Koniec wiersza</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>Bity i parzystość</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Sterowanie przepływem</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit stopu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>domyślnie</translation>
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
        <translation>Dodatkowe próbki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 znaków - unikalna wartość</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 znaków</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>Ważenia początkowe zakończone</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>Zebrano wszystkie wartości mas początkowych.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>Przejdź do ważeń końcowych.</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>W razie potrzeby dotknij „ + ”, aby dodać dodatkowe próbki.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Wyłączono ze statystyki</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stan wyniku</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nie OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Różnica %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Masa początkowa</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surowa</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Skorygowana</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Masa końcowa</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Masa końcowa %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Masa netto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Masa brutto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stan najmniejszej masy netto</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Brak poziomu</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Poniżej najmniejszej masy netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Masa początkowa</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Początkowa</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surowa</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Skorygowana</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Masa końcowa</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Masa końcowa %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Próbki</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identyfikatory</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> zakończono</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Brak wyników.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Pokaż poprzednie</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Pokaż następne</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> różnica</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> różnice</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rozstęp</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>Średnia x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Wzgl. odchylenie standardowe</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Masa początkowa</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Początkowa</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surowa</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Skorygowana</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Masa końcowa</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Masa końcowa %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Szukaj:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Znaleziono w: %n numerze próbki</numerusform>
            <numerusform>Znaleziono w: %n numerach próbek</numerusform>
            <numerusform>Znaleziono w: %n numerach próbek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID próbki</numerusform>
            <numerusform>%n ID próbek</numerusform>
            <numerusform>%n ID próbek</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Brak wyników wyszukiwania.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Pokaż poprzednie</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Pokaż następne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Wyłączono ze statystyki</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stan wyniku</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nie OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Różnica %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Masa początkowa</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surowa</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Skorygowana</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Masa końcowa</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Masa końcowa %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Masa netto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Masa brutto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stan najmniejszej masy netto</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Brak poziomu</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Poniżej najmniejszej masy netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Masa początkowa</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Masa końcowa</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Masa końcowa %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Pokaż poprzednie</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Pokaż następne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Brak wpisów.</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>Próbki – nie zakończono (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>Kontynuuj pomiar</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>Przejdź do pomiaru</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>Brak wyników wyszukiwania.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Szukaj:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Znaleziono w: %n numerze próbki</numerusform>
            <numerusform>Znaleziono w: %n numerach próbek</numerusform>
            <numerusform>Znaleziono w: %n numerach próbek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID próbki</numerusform>
            <numerusform>%n ID próbek</numerusform>
            <numerusform>%n ID próbek</numerusform>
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
        <translation>Tara, początkowa</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Początkowa</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>Tara, początkowa, końcowa</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>Początkowa, końcowa</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>Tara, początkowa, końcowa 1</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>Początkowa, końcowa 1</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>Tara, początkowa, końcowa 1/2</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>Początkowa, końcowa 1/2</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>Tara, początkowa, końcowa 1/2/3</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>Początkowa, końcowa 1/2/3</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Resetuj wszystkie zmierzone wartości masy</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>Wybrano próbek: %1/%2</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Brak wpisów.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Pokaż poprzednie</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Pokaż następne</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Masa początkowa</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surowa</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Skorygowana</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Masa końcowa</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Masa końcowa %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>Szukaj:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Znaleziono w: %n numerze próbki</numerusform>
            <numerusform>Znaleziono w: %n numerach próbek</numerusform>
            <numerusform>Znaleziono w: %n numerach próbek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID próbki</numerusform>
            <numerusform>%n ID próbek</numerusform>
            <numerusform>%n ID próbek</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Brak wyników wyszukiwania.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Pokaż poprzednie</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Pokaż następne</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Masa początkowa</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Początkowa</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surowa</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Skorygowana</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Masa końcowa</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Masa końcowa %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Próbki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Wyłączono ze statystyki</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stan wyniku</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nie OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Różnica %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Masa początkowa</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surowa</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Skorygowana</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Masa końcowa</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Masa końcowa %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Masa netto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Masa brutto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stan najmniejszej masy netto</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Brak poziomu</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Poniżej najmniejszej masy netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>Szukaj w ID lub numerze próbki</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 znaków</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>Szukaj w numerze próbki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Próbki</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 na próbkę</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Ważenia zwrotne</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>Dodano: %1</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Kolejność ważenia</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Próbka po próbce</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Najpierw początkowe</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>Korekta ubytku</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Taruj pojemnik</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Jednostka różnicy</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% miejsca dziesiętne</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Wartość różnicy</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Ze znakiem</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Bez znaku</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Wartości początkowe ważenia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>Nie skonfigurowano ani nie aktywowano żadnego urządzenia/usługi wysyłania. Wysłanie wyników ważenia różnicowego jest niemożliwe.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Zakończ ważenie różnicowe</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>Przygotuj próbki i rozpocznij ważenie różnicowe</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>Kontynuuj ważenie różnicowe</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>Sprawdź wyniki i zakończ ważenie różnicowe</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>Umieść próbkę %1 i zaakceptuj</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>Umieść próbkę %1, aby zaakceptować</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>Umieść przetworzoną próbkę %1 (%2) i zaakceptuj</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>Umieść przetworzoną próbkę %1 (%2), aby zaakceptować</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>Umieść przetworzoną próbkę %1 i zaakceptuj</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>Umieść przetworzoną próbkę %1, aby zaakceptować</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>Zdejmij próbkę i kontynuuj</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>Zdejmij próbkę, aby kontynuować</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Umieść pojemnik tary</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarowanie...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerowanie...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Przejmowanie masy...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>Zdejmij próbkę, aby zastosować korektę ubytku</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>Zdejmij próbkę, aby zastosować korektę ubytku, i kontynuuj</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>Stosowanie korekty ubytku...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>Zastosowano korektę ubytku – kontynuuj</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>Korekta ubytku nie powiodła się – kontynuuj</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>Sprawdź wynik – zdejmij próbkę i kontynuuj</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>Sprawdź wynik – zdejmij próbkę, aby kontynuować</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Masa początkowa</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>Masa początkowa (surowa)</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>Masa początkowa (skorygowana)</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Masa końcowa</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Masa końcowa %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>Zakończone próbki (%1/%2)</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Próbka po próbce</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Najpierw początkowe</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Dodaj próbkę</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Usuń ostatnią wartość</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n próbka</numerusform>
            <numerusform>%n próbki</numerusform>
            <numerusform>%n próbek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>Separator dziesiętny</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>Znak końca wiersza</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Separator pól</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>Wstaw w miejscu kursora</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorSignPresenter_C</name>
    <message>
        <source>Sign</source>
        <translation>Znak</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Tylko wartości ujemne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>Czas pomiaru w sekundach</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>Tara próbki</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>Po uzyskaniu wyniku waga jest automatycznie tarowana, gdy próbka zostanie zdjęta z szalki.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>Po 3 sekundach</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>Czas pomiaru</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Tryb startu</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Wartości początkowe ważenia</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Seria / statystyka</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>Tara próbki</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>Po zdjęciu próbki</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>Ogólna automatyzacja ważenia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Umieść pojemnik tary</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>Umieść próbkę, aby rozpocząć serię pomiarową</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>Umieść próbkę, aby rozpocząć pomiar</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>Umieść próbkę i rozpocznij serię pomiarową</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>Umieść próbkę i rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Umieść próbkę, aby kontynuować serię pomiarową</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>Umieść próbkę, aby kontynuować pomiar</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Umieść próbkę i kontynuuj serię pomiarową</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>Umieść próbkę i kontynuuj pomiar</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>Umieść próbkę, aby rozpocząć następny pomiar</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>Umieść próbkę i rozpocznij następny pomiar</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>Przejmowanie masy dynamicznej...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Osiągnięto limit pamięci</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>Umieść próbkę, aby rozpocząć następny pomiar</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>Umieść próbkę i rozpocznij następny pomiar</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>Umieść próbkę, aby rozpocząć serię pomiarową</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>Umieść próbkę i rozpocznij serię pomiarową</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>Umieść próbkę, aby rozpocząć pomiar</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>Umieść próbkę i rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>second</source>
        <translation>sekunda</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>Wynik końcowy</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>Zdejmij próbkę, aby zakończyć i tarować</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>Test mimośrodowości</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>Punkt testowy</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Umieść odważnik testowy - środek szalki</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Umieść odważniki testowe i potwierdź - środek szalki</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Umieść odważnik testowy - lewy górny róg</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Umieść odważniki testowe i potwierdź - lewy górny róg</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Umieść odważnik testowy - lewy dolny róg</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Umieść odważniki testowe i potwierdź - lewy dolny róg</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Umieść odważnik testowy - prawy górny róg</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Umieść odważniki testowe i potwierdź - prawy górny róg</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Umieść odważnik testowy - prawy dolny róg</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Umieść odważniki testowe i potwierdź - prawy dolny róg</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>Pozycja testu</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Opróżnij szalkę</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerowanie...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarowanie...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Trwa test, proszę czekać...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Masa poza zakresem zera</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Masa poza zakresem tary</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adiustuj</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Odważnik testowy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Brak odpowiedniego odważnika testowego</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Przygotuj odważnik testowy i rozpocznij</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Przygotuj odważniki testowe i rozpocznij</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Opróżnij szalkę, aby wyświetlić wynik</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Opróżnij szalkę i potwierdź, aby wyświetlić wynik</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>Puste wiersze</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 znaki</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation>Data następnej kalibracji</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Klasa odważnika</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimalna klasa odważnika</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Skontaktuj się z przedstawicielem serwisu.</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>Jeśli problem nie ustąpi, skontaktuj się z przedstawicielem serwisu.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Sprawdź wszystkie połączenia i spróbuj wysłać ponownie.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>W pamięci USB brakuje wolnego miejsca.</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>Eksport pliku jest niemożliwy.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Podłącz inną pamięć USB i spróbuj wysłać ponownie.</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>Nośnik jest prawdopodobnie zabezpieczony przed zapisem.</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Eksport pliku do pamięci USB jest niemożliwy.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Sprawdź nośnik i folder i spróbuj wysłać ponownie.</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>Nośnik lub folder eksportu są prawdopodobnie zabezpieczone przed zapisem.</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>Eksport pliku na serwer plików jest niemożliwy.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Podczas eksportu wystąpił problem.</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>Przesłanie danych do miejsca kursora jest niemożliwe.</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>Przesłanie danych do QZ-KVEL jest niemożliwe.</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>Przesłanie danych do wagi Trovanelle jest niemożliwe.</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Podczas przesyłania danych wystąpił problem.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Drukowanie jest niemożliwe.</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>Drukowanie na drukarce USB jest niemożliwe.</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>Drukowanie na drukarce sieciowej jest niemożliwe.</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Podczas drukowania wystąpił problem.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Błąd krytyczny</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Błąd niekrytyczny</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>Komunikacja z mostkiem wagowym niemożliwa</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>Komunikacja z czujnikiem poziomu niemożliwa</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>Nieoczekiwany wyjątek oprogramowania</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>Błąd czujnika poziomu</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Nie można określić poziomu wagi.</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Uszkodzenie pamięci danych.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Uszkodzenie pamięci programu.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Nieprawidłowe dane czujnika.</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>Błędy związane z zegarem</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>Osłona nieprawidłowo zamontowana względem złączy</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Nieprawidłowa marka czujnika wagowego.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Nieprawidłowy zestaw danych typu.</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>Brak kalibracji standardowej.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Uszkodzenie czujnika temperatury.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Nieprawidłowe uwierzytelnienie prawnie istotne.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Komunikacja z mostkiem wagowym jest niemożliwa.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Komunikacja z osłoną przeciwpodmuchową jest niemożliwa.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Uszkodzone dane typu.</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>Uszkodzone dane czujnika.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Źródło %1, zdarzenie %2.</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>Wyłącz i ponownie włącz wagę.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Błąd przesyłania</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Błąd drukowania</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Nieoczekiwana awaria</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Utracono datę i czas</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Błąd uruchamiania</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Nieprawidłowe dane użytkownika</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Błąd systemu</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Utracono podtrzymanie bateryjne.</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>Kontynuuj, aby ustawić datę i czas.</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>Podczas uruchamiania wagi wystąpił problem.</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>Niektórych danych nie udało się poprawnie odczytać z pamięci.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Urządzenie zostanie zresetowane i uruchomione ponownie.</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Uszkodzone dane użytkownika.</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>Niektórych ustawień użytkownika nie udało się poprawnie odczytać.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/czas</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>Typ błędu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>Stosowanie ustawień, proszę czekać...</translation>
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
        <translation>Serwer DNS</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation>Pobieranie konfiguracji sieci...</translation>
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
        <translation>Nazwa hosta</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>Konfiguracja sieci</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>Brama domyślna</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>Maska podsieci</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>Nie przypisano</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nazwa hosta</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>Konfiguracja sieci</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Maska podsieci</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>Serwer DNS</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>Brama domyślna</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>Czytnik kodów kreskowych</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>Przełącznik nożny</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Wstaw w miejscu kursora</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Usługa QZ-KVEL</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Waga Trovanelle</translation>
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
        <translation>Eksport danych i ustawień</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nazwa i lokalizacja pliku</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Usuń pliki w tej ścieżce i spróbuj ponownie!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Eksport danych i ustawień</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>Eksport pliku</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Eksportuj do</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Separator pól</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Lokalizacja pliku</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>Eksportuj do</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Przygotowywanie danych, proszę czekać...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Eksport danych i ustawień</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>Eksportowanie danych, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Jednostka masy nominalnej</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Masa nominalna w %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>Adiustacja zewnętrzna</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Zaliczony</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>Anulowano ([niestabilna masa/przez użytkownika])</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Waga zadiustowana</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura czujnika</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Start adiustacji</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID odważnika testowego</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Klasa odważnika</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Masa nominalna</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Masa rzeczywista</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Data następnej kalibracji</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID zestawu odważników</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Typ odważnika testowego</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimalna klasa odważnika</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Odważnik łączony</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>Specyfikacja</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Masa nominalna</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Opróżnij szalkę, aby wyświetlić wynik</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Trwa adiustacja, proszę czekać...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Oczekiwanie na stabilną masę...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Umieść odważnik testowy</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>Umieść odważniki testowe</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>Odważnik adiustacyjny</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Brak odpowiedniego odważnika testowego</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Przygotuj odważnik testowy i rozpocznij</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Przygotuj odważniki testowe i rozpocznij</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Opróżnij szalkę</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Odważnik testowy</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>oczekiwanie na stabilną masę</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>Obsługa błędów</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>Zablokuj wagę po ... niezaliczonych testach</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2 znaków</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Wprowadź</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Nazwa serwera</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>Nazwa udziału</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Dane logowania</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Nazwa domeny</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>Nazwa domeny</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>Weryfikowanie ustawień, proszę czekać...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>Nazwa serwera</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>Nazwa udziału</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>Typ pliku</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>Przełącznik nożny</translation>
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
        <translation>Wyślij / start / kontynuuj</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Połączenie fizyczne</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkcja</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Pokaż poprzednie</translation>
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
        <translation>Pokaż następne</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> próbka</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> próbek</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Suma netto</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>Suma tary</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Suma brutto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>Stan wyniku</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nie OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Masa netto</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Masa brutto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stan najmniejszej masy netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>Nie skonfigurowano ani nie aktywowano żadnego urządzenia/usługi wysyłania. Wysłanie wyników receptury jest niemożliwe.</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>Zakończ recepturę</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>Rozpocznij recepturę</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Umieść próbkę %1 i dodaj wynik</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>Uzupełnij do masy całkowitej i potwierdź</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>Kontynuuj recepturę</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarowanie...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerowanie...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Osiągnięto limit pamięci</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Przejmowanie masy...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>Masa uzupełnienia</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>Uzupełnij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 znaki</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID wagi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>Komunikacja</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Zablokowano</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>Tryb oszczędzania energii</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Początek pracy</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Koniec pracy</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>Początek pracy</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Koniec pracy</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>Ustawienia - waga</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>Ustawienia - interfejsy</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>Ustawienia - urządzenia / drukarki</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>Ustawienia - usługi</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Kabel odłączony</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>Brak dostępnych urządzeń / drukarek.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>Dotknij „+”, aby dodać i skonfigurować urządzenia peryferyjne.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Usługa QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Waga Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Wstaw w miejscu kursora</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Czytnik kodów kreskowych</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Drugi wyświetlacz</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Przełącznik nożny</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Nieznane urządzenie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>Tryb czuwania - czas oczekiwania w minutach</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID wagi</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Czekaj</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Czuwanie</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Tryb oszczędzania energii</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Początek pracy</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Koniec pracy</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Komunikacja</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Zablokowano</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Zarządzanie użytkownikami</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>Zarządzanie użytkownikami</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>Wybór odważnika testowego</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>Odważniki testowe z masą rzeczywistą (CMV)</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>Wybór odważnika testowego (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterChoicePresenter_C</name>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Wg daty</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>Wg serwisanta</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>Wg użytkownika</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>Do daty</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Od daty</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>Filtruj wg daty</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Od daty</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Do daty</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>Filtruj wg serwisanta</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>Filtruj wg użytkownika</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation> (ja)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Profil ważenia</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Odważnik testowy</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i czas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Adiustacja</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Adiustacja środka poziomu</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Włączenie wagi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>Zarz. użytk. aktywne</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>Zarz. użytk. nieaktywne</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Waga odblokowana</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Waga zablokowana</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Błąd przesyłania</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Błąd drukowania</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Nieoczekiwana awaria</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Utracono datę i czas</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Błąd uruchamiania</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Nieprawidłowe dane użytkownika</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Zewnętrzna</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Wewnętrzna</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Czułość</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Mimośrodowość</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>Powtarzalność</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Historia adiustacji</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> Użytkownik: </translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Historia testów</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Historia serwisu</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> Serwisant: </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Dziennik działań</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Historia aktualizacji oprogramowania</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Dziennik błędów</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Zakres dat</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Brak wpisów.</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Pokaż następne</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Pokaż poprzednie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>Historia testów</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Historia adiustacji</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Historia serwisu</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Dziennik działań</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Dziennik błędów</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>items</source>
        <translation>pozycji</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Od daty</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Do daty</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>Historia adiustacji</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Historia testów</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Historia serwisu</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Dziennik działań</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Historia aktualizacji oprogramowania</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Dziennik błędów</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Stosowanie ustawień, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>Identyfikatory</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>Typ ID</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Próbka</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seria</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDdefaultValueSettingPresenter_C</name>
    <message>
        <source>0...%1 characters</source>
        <translation>0...%1 znaków</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Wartość domyślna</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Import danych i ustawień</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Import danych i ustawień</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Weryfikowanie połączenia, proszę czekać...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Import danych i ustawień</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Import danych i ustawień</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>Brak dostępnych opcji importu.</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>Wybór importu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation>Import / eksport</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Import danych i ustawień</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Eksport danych i ustawień</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Import danych i ustawień</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>Brak dostępnych plików importu.</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>Sprawdź nośnik i lokalizację pliku.</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>Dostępne pliki importu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Przygotowywanie danych, proszę czekać...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Import danych i ustawień</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>Importowanie danych, proszę czekać...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>Aktualizowanie danych, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24 znaki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Adiustacja wewnętrzna</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Zaliczony</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Zaliczony (ostrzeżenie)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>Brak poziomu</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>błąd procedury</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niezaliczony</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Waga zadiustowana</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Wyzwalacz</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura czujnika</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Start adiustacji</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Wewn. systemowy</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Granica ostrzegawcza</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Granica kontrolna</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Odchyłka testu „przed adiustacją”</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Wynik testu „przed adiustacją”</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Odchyłka testu „po adiustacji”</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Wynik testu „po adiustacji”</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Nie wykonano</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>Adiustacja nie powiodła się - waga zostanie zablokowana</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>Adiustacja wewnętrzna nie powiodła się.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Nastąpi wylogowanie, a waga zostanie zablokowana.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Użytkownik z uprawnieniem „Zarządzanie jakością” może się zalogować i odblokować wagę. Pozostali użytkownicy nie mają dostępu do wagi.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Adiustacja wewnętrzna</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Zaliczony</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Zaliczony (ostrzeżenie)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>Anulowano ([niestabilna masa/zbyt duży dryft/nieprawidłowe obciążenie wstępne/przez użytkownika])</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Poza granicami ostrzegawczymi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niezaliczony</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Waga zadiustowana</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Wyzwalacz</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura czujnika</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Start adiustacji</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Granica ostrzegawcza</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Granica kontrolna</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Odchyłka testu „przed adiustacją”</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Wynik testu „przed adiustacją”</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Odchyłka testu „po adiustacji”</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Wynik testu „po adiustacji”</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Nie wykonano</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Wewn. systemowy</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test „przed adiustacją”</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test „po adiustacji”</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Granica kontrolna</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Granica ostrzegawcza</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Obsługa błędów</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Zablokuj wagę</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planowanie</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>Zdarzenia startu</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Zmiana temperatury</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Poziomowanie</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Włączenie</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Czas startu</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Preferowane dni</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Trwa adiustacja, proszę czekać...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Trwa test, proszę czekać...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test „przed adiustacją”</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test „po adiustacji”</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Krok </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Opróżnij szalkę</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Niestabilna masa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test „przed adiustacją”</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test „po adiustacji”</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Trwa adiustacja, proszę czekać...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Trwa test, proszę czekać...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>Krok 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>Krok 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Opróżnij szalkę</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Krok </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Adiustacja środka poziomu</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>Adiustacja środka wskaźnika poziomu ustala dokładne położenie środka pęcherzyka i koryguje ewentualne przesunięcia.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Dokładnie wykonuj instrukcje.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Uwaga: adiustację należy wykonać tylko wtedy, gdy pomoc poziomowania nie działa prawidłowo.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Adiustacja środka poziomu</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/czas</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Adiustacja środka poziomu wykonana</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>Jednostka główna</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>Tryb legalizowany</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / eksport</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Zapisz plik wsparcia</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Adiustacja środka poziomu</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Kopia zapasowa danych naprawczych</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>Przywróć dane naprawcze</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>Połączenie z narzędziem serwisowym (aktywne)</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>Połączenie z narzędziem serwisowym</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Jednostka masy nominalnej</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Masa nominalna w %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Przejmowanie masy...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>Umieść próbkę referencyjną lub wprowadź masę średnią</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Masa poza zakresem (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>Referencja (domyślna)</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>Referencja (ręczna)</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>Referencja (zmierzona)</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referencja szt.</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>Referencyjna masa średnia</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Cel i tolerancje</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Masa docelowa</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolerancje</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancja</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Masa docelowa w %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerancje w %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerancja w %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerancja w %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cel</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Przejmowanie masy...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>Masa docelowa w szt.</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Umieść próbkę referencyjną i zaakceptuj masę</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Umieść pojemnik tary</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Wysyłanie...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Rozpocznij serię pomiarową</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Umieść następną próbkę, aby dodać wynik</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Umieść próbkę, aby dodać wynik</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Umieść następną próbkę i dodaj wynik</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Umieść próbkę i dodaj wynik</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Kontynuuj serię pomiarową</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Zdejmij próbkę</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarowanie...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerowanie...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Osiągnięto limit pamięci</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencja</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Trwa adiustacja, proszę czekać...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>Krok 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>Krok 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>Krok 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>Krok 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>Krok 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>Zerowanie początkowe nie powiodło się!</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Odłącz PIVE</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Trwa test Sluvor, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>Tara zadana w %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>Jednostka tary zadanej</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Połączenie fizyczne</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bity/parzystość</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Sterowanie przepływem</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit stopu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintoutPresenter_C</name>
    <message>
        <source>Printout</source>
        <translation>Wydruk</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>Drukarka USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>Drukarka przez konwerter USB-RS232</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>Drukarka sieciowa</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Drukarka Bluetooth</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Brak drukarki</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Drukuj na</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>Typ wydruku</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>Wydruk taśmowy</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>Wyślij wyniki</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>Wyślij ustawienia</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>Wyślij historię</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>Wyślij wynik</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień ogólnych, proszę czekać...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>ustawienia ogólne</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień ważenia, proszę czekać...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>ustawienia ważenia</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień ważenia kontrolnego, proszę czekać...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>ustawienia ważenia kontrolnego</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień sumowania, proszę czekać...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>ustawienia sumowania</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień liczenia sztuk, proszę czekać...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>ustawienia liczenia sztuk</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień ważenia dynamicznego, proszę czekać...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>ustawienia ważenia dynamicznego</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień ważenia zwrotnego, proszę czekać...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>ustawienia ważenia zwrotnego</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień ważenia różnicowego, proszę czekać...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>ustawienia ważenia różnicowego</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień gęstości, proszę czekać...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>ustawienia gęstości</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień testu czułości, proszę czekać...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>ustawienia testu czułości</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień testu powtarzalności, proszę czekać...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>ustawienia testu powtarzalności</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień testu mimośrodowości, proszę czekać...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>ustawienia testu mimośrodowości</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień receptury, proszę czekać...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>ustawienia receptury</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień adiustacji zewnętrznej, proszę czekać...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>ustawienia adiustacji zewnętrznej</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień adiustacji wewnętrznej, proszę czekać...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>ustawienia adiustacji wewnętrznej</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>Wysyłanie wyniku gęstości, proszę czekać...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>wynik gęstości</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>Wysyłanie wyniku ważenia zwrotnego, proszę czekać...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>wynik ważenia zwrotnego</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>Wysyłanie wyniku testu mimośrodowości, proszę czekać...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>wynik testu mimośrodowości</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>Wysyłanie wyniku testu powtarzalności, proszę czekać...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>wynik testu powtarzalności</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>Wysyłanie wyniku testu czułości, proszę czekać...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>wynik testu czułości</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>Wysyłanie wyniku adiustacji wewnętrznej, proszę czekać...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>wynik adiustacji wewnętrznej</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>Wysyłanie wyniku adiustacji zewnętrznej, proszę czekać...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>wynik adiustacji zewnętrznej</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Wysyłanie wyników serii (%n próbka), proszę czekać...</numerusform>
            <numerusform>Wysyłanie wyników serii (%n próbki), proszę czekać...</numerusform>
            <numerusform>Wysyłanie wyników serii (%n próbek), proszę czekać...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>wyniki serii</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Wysyłanie wyników receptury (%n próbka), proszę czekać...</numerusform>
            <numerusform>Wysyłanie wyników receptury (%n próbki), proszę czekać...</numerusform>
            <numerusform>Wysyłanie wyników receptury (%n próbek), proszę czekać...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>wyniki receptury</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Wysyłanie wyników sumowania (%n próbka), proszę czekać...</numerusform>
            <numerusform>Wysyłanie wyników sumowania (%n próbki), proszę czekać...</numerusform>
            <numerusform>Wysyłanie wyników sumowania (%n próbek), proszę czekać...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>wyniki sumowania</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Wysyłanie wyników ważenia różnicowego (%n próbka), proszę czekać...</numerusform>
            <numerusform>Wysyłanie wyników ważenia różnicowego (%n próbki), proszę czekać...</numerusform>
            <numerusform>Wysyłanie wyników ważenia różnicowego (%n próbek), proszę czekać...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>wyniki ważenia różnicowego</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>Wysyłanie danych historii testów, proszę czekać...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>historia testów</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>Wysyłanie danych historii adiustacji, proszę czekać...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>historia adiustacji</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>Wysyłanie danych dziennika działań, proszę czekać...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>dziennik działań</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>Wysyłanie danych historii serwisu, proszę czekać...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>historia serwisu</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>Wysyłanie danych aktualizacji oprogramowania, proszę czekać...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>Wysyłanie danych ustawień zarządzania użytkownikami, proszę czekać...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>ustawienia zarządzania użytkownikami</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>Wysyłanie nieznanego wyniku, coś jest nie tak!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>Interwał przejęcia w sekundach</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>Drukarka taśmowa</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Brak drukarki</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Wydruk</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Eksport pliku</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Przesyłanie danych</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>Opcje wysyłania</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>Pojedyncze wyniki</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>Zależne od aplikacji</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>Wyniki procesu</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Wyniki adiustacji</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Wyniki testów</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>Nawiasy legalizacyjne</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>Pokaż na wydruku/w pliku</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Brak usługi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Usługa QZ-KVEL</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Usługa QZ-KVEL</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Zestaw poleceń</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bity/parzystość</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Sterowanie przepływem</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit stopu</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Koniec wiersza</translation>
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
        <translation>Głośność dźwięku</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>Jasność ekranu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Jasność Glimbar</translation>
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
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>Aktywne (bez zielonego światła)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Jasność podświetlenia osłony przeciwpodmuchowej</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Ekran / Glimbar / dźwięk</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Ekran / dźwięk</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Jasność ekranu</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Jasność podświetlenia osłony przeciwpodmuchowej</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Głośność dźwięku</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>Dźwięk przy naciśnięciu klawisza</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>Dźwięk potwierdzenia</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>Dźwięk przy stabilizacji</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>Bez zielonego światła</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Jasność Glimbar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>Przywołanie masy</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>Referencyjna masa średnia w %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>Jednostka referencyjnej masy średniej</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>Referencja szt.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>Adres MAC</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>Test powtarzalności</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Liczba powtórzeń</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>Punkt testowy</translation>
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
        <translation>Zdejmij odważniki testowe i potwierdź, aby kontynuować</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Punkt tary</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Umieść pojemnik tary</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Opróżnij szalkę</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerowanie...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarowanie...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Trwa test, proszę czekać...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Masa poza zakresem zera</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Masa poza zakresem tary</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adiustuj</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Odważnik testowy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Brak odpowiedniego odważnika testowego</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Przygotuj odważnik testowy i rozpocznij</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Przygotuj odważniki testowe i rozpocznij</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Umieść odważnik testowy</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Umieść odważniki testowe i potwierdź</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Zdejmij odważnik testowy, aby kontynuować</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Opróżnij szalkę, aby wyświetlić wynik</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Opróżnij szalkę i potwierdź, aby wyświetlić wynik</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Liczba powtórzeń</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>Typ wagi</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID wagi</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>Numer seryjny wagi</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informacje o wadze</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Data/czas</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Stopka</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>Puste wiersze</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Nagłówek i stopka</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>Stany jakości wagi</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profil ważenia</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>Data/czas adiustacji</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>Informacje o teście rutynowym</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>Stany jakości próbki</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stan wyniku</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Stan Brevolt</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Stan tolerancji</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informacje o jakości</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>Tara / masa brutto</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Masa informacyjna</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Data/czas</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Szczegóły wyniku</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>Ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Szczegóły pomiaru</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informacje o zadaniu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Przywróć dane naprawcze</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Przywróć dane naprawcze</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Weryfikowanie połączenia, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Przywróć dane naprawcze</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>Brak dostępnych folderów przywracania.</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>Sprawdź nośnik i lokalizację folderu.</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>Dostępne foldery przywracania</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Przywróć dane naprawcze</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>Przygotowywanie danych naprawczych, proszę czekać...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>Przywracanie danych naprawczych, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 znaków - unikalna wartość</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 znaków</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[Znacznik czasu]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identyfikatory</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>Po zakończeniu wyniki zostaną usunięte.</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>Wyniki można wysłać ręcznie.</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>Nie skonfigurowano ani nie aktywowano żadnego urządzenia/usługi wysyłania. Wysłanie wyników serii jest niemożliwe.</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>Zakończ serię</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 znaków - unikalna wartość</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 znaków</translation>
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
        <translation>Nie OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Brak poziomu</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Poniżej najmniejszej masy netto</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>Poza tolerancją</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Wyłączono ze statystyki</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stan wyniku</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Masa netto</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Masa brutto</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Masa informacyjna</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stan najmniejszej masy netto</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>Tolerancja nieokreślona</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>W tolerancji</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Na celu</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>Powyżej tolerancji</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>Poniżej tolerancji</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referencja szt.</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>Ref. masa średnia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>domyślna</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ręczna</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>zmierzona</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Stan tolerancji</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Masa docelowa</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± Tolerancja</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ Tolerancja</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- Tolerancja</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>„Test czułości” nie został zaliczony.</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>„Test powtarzalności” nie został zaliczony.</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>„Test mimośrodowości” nie został zaliczony.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test niezaliczony - możliwe powtórzenia: %1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test niezaliczony - waga zostanie zablokowana</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Gdy wszystkie powtórzenia się nie powiodą, nastąpi wylogowanie

i waga zostanie zablokowana.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Nastąpi wylogowanie, a waga zostanie zablokowana.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Użytkownik z uprawnieniem „Zarządzanie jakością” może się zalogować i odblokować wagę. Pozostali użytkownicy nie mają dostępu do wagi.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>Niezaliczony</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Zaliczony</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Zaliczony (ostrzeżenie)</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Poza granicami ostrzegawczymi</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Brak poziomu</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Własna</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Stan poziomu na starcie</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura czujnika</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Początek testu</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Koniec testu</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Granica ostrzegawcza</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Granica kontrolna</translation>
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
        <translation>Masa</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Odchyłka masy</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Stan punktu testowego</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID odważnika testowego</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Klasa odważnika</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Masa nominalna</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Masa rzeczywista</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Data następnej kalibracji</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID zestawu odważników</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Typ odważnika testowego</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Odważnik łączony</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimalna klasa odważnika</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Punkt testowy 1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Punkt testowy</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Punkt testowy 2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Odchyłka od środka</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>Masa rzeczywista</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Klasa odważnika</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID odważnika testowego</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID zestawu odważników</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Data następnej kalibracji</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Masa nominalna</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimalna klasa odważnika</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>lub lepsza</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>ID próbki</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Wartość domyślna</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Wartość automatyczna</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Monit o wprowadzenie</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>Zapisz plik wsparcia</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nazwa i lokalizacja pliku</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Usuń pliki w tej ścieżce i spróbuj ponownie!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Przygotowywanie, proszę czekać...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>Zapisywanie pliku, proszę czekać...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Zapisz plik wsparcia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>Drugi wyświetlacz</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Połączenie fizyczne</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bity/parzystość</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Sterowanie przepływem</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit stopu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondaryUnitSettingPresenter_C</name>
    <message>
        <source>Info weight</source>
        <translation>Masa informacyjna</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestResultPresenter_C</name>
    <message>
        <source>Sensitivity test</source>
        <translation>Test czułości</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>Punkt testowy 1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>Punkt testowy 2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>Punkt testowy</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Punkt testowy 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Punkt testowy 2</translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation>Nominalna 1</translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation>Nominalna 2</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Punkt tary</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Umieść odważnik testowy</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Umieść odważniki testowe i potwierdź</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Opróżnij szalkę, aby wyświetlić wynik</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Opróżnij szalkę i potwierdź, aby wyświetlić wynik</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Masa poza zakresem zera</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Masa poza zakresem tary</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Brak odpowiedniego odważnika testowego</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Przygotuj odważnik testowy i rozpocznij</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Przygotuj odważniki testowe i rozpocznij</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Opróżnij szalkę</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerowanie...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Umieść pojemnik tary</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarowanie...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Trwa test, proszę czekać...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Zdejmij odważnik testowy, aby kontynuować</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>Zdejmij odważniki testowe, aby kontynuować, i potwierdź</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adiustuj</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Odważnik testowy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>Próbki</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identyfikatory</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Brak wyników.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation>Prędkość transmisji</translation>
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
        <translation>Bity i parzystość</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/brak</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/brak</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/parzysta</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/nieparzysta</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Połączenie Bluetooth</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identyfikacja urządzenia</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Kod parowania</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Kontynuuj, aby zaakceptować kod parowania.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Połączenie Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Połączenie Bluetooth</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Nie znaleziono urządzenia.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Upewnij się, że urządzenie do dodania i połączenia jest wykrywalne i znajduje się w zasięgu.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Czytnik kodów kreskowych</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Drugi wyświetlacz</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Przełącznik nożny</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Nieznane urządzenie</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Konwerter USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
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
        <translation>Łączenie z urządzeniem,
proszę czekać...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Wyszukiwanie urządzeń...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>Zestaw znaków</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>Zestaw poleceń</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Polecenia Dazudorez 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Polecenia Dazudorez 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>Sterowanie przepływem</translation>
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
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>Typ wagi</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID wagi</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Niezawodność</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cyfrowy czujnik wagowy</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Moduł poziomowania</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Moduł chłodzenia</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Moduł chłodzenia</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Dotyk</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>ID czujnika</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Łącze</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>Następny serwis</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>Ostatni serwis</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Zgłoszenie serwisowe</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>Zeskanuj kod QR urządzeniem mobilnym. Automatycznie zostanie utworzona wiadomość e-mail do przedstawiciela QZ-Support ze wszystkimi istotnymi informacjami o wadze lub otworzy się łącze do formularza zgłoszenia serwisowego.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInterfacePresenter_C</name>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceLineEndPresenter_C</name>
    <message>
        <source>Line end</source>
        <translation>Koniec wiersza</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>domyślnie</translation>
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
        <translation>Bit stopu</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 bity</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestProcessPresenter_C</name>
    <message>
        <source>Sound test</source>
        <translation>Test dźwięku</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>Test podświetlenia</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>Test lampki stanu</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>Test oświetlenia komory ważenia</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>Test: cicho</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>Test: średnio</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>Test: głośno</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>Test: żółty</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>Test: zielony</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>Test: czerwony</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Test: WYŁ.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>Test wyświetlacza - opcje wyniku</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>Test dźwięku - opcje wyniku</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>Test lampki stanu - opcje wyniku</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>Test oświetlenia komory ważenia - opcje wyniku</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>Test podświetlenia - opcje wyniku</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Zgłoś jako zaliczony</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Zgłoś jako niezaliczony</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>Wprowadzenie do testu podświetlenia</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>Wprowadzenie do testu wyświetlacza</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>Wprowadzenie do testu dźwięku</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>Wprowadzenie do testu lampki stanu</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>Wprowadzenie do testu oświetlenia komory ważenia</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>Następny test wyświetli kolejno biały obszar środkowy z różnymi poziomami jasności podświetlenia.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Dotknij przycisku, aby przejść do następnego kroku.</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>Następny test wyświetli kilka pełnoekranowych obrazów.</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>Dotknij ekranu, aby przejść do następnego kroku.</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>Sprawdź różne poziomy głośności i zgłoś wynik testu.</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>Sprawdź różne kolory lampki stanu i zgłoś wynik testu.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>Test dotyku - opcje wyniku</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>Dotknięcie poza oczekiwanym obszarem</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Zgłoś jako zaliczony</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Zgłoś jako niezaliczony</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>Wprowadzenie do testu dotyku</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>Następny test wyświetli kolejno kilka przycisków.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Dotknij przycisku, aby przejść do następnego kroku.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>Zakończ tryb serwisowy</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Odłącz PIVE</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicesHistoryDetailsPresenter_C</name>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Service done on</source>
        <translation>Serwis wykonano</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Następny serwis</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>Nazwisko serwisanta</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>Format daty</translation>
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
        <translation>Stosowanie ustawień, proszę czekać...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>Data/czas/język</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>Data / czas / język</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>Pokaż datę / czas</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Synchronizacja czasu</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Format daty</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Format czasu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>Pokaż datę / czas</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>Pokaż bieżącą datę i czas w zdefiniowanych formatach w każdym obszarze roboczym (nad wartością główną).</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>Format czasu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 znaki</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>Nazwa serwera czasu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>Synchronizacja czasu - serwer czasu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Brak wpisów.</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>Strefa czasowa - region</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>Strefa czasowa - miasto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>Pojedyncze wyniki</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>Działanie zależy od aplikacji. Odpowiada bieżącemu ustawieniu „Tryb przejęcia masy” w ustawieniach aplikacji.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nazwa odważnika testowego</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID odważnika testowego</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Masa nominalna</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Klasa odważnika</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Masa rzeczywista</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Data następnej kalibracji</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID zestawu odważników</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>Dowiedz się więcej o wadze Zelvo!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Aktualizacja oprogramowania – sprawdzenie</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cyfrowy czujnik wagowy</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Moduł poziomowania</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Moduł chłodzenia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Aktualizacja oprogramowania – sprawdzenie</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>Sprawdzanie pakietu oprogramowania, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>Aktualizacja oprogramowania – zakończenie</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cyfrowy czujnik wagowy</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Moduł poziomowania</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Moduł chłodzenia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>Aktualizacja opr. dnia</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>Typ aktualizacji opr.</translation>
    </message>
    <message>
        <source>Downgrade</source>
        <translation>Obniżenie wersji</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uaktualnienie</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Zainstalowane oprogramowanie</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cyfrowy czujnik wagowy</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>Moduł poziomowania</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Moduł chłodzenia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>Aktualizacja oprogramowania – informacje</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cyfrowy czujnik wagowy</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Moduł poziomowania</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Moduł chłodzenia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>Nie odłączaj pamięci USB...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>Aktualizacja oprogramowania – instalacja</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>Aktualizacja oprogramowania – wybór oprogramowania</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>Brak dostępnych plików aktualizacji oprogramowania.</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>Sprawdź nośnik.</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>Dostępne pakiety oprogramowania</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>Masa poza zakresem</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Masa poza zakresem zera początkowego</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Masa poza zakresem zera</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Masa poza zakresem tary</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Wartość w tolerancji</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>Stan wartości nieokreślony</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Najmniejsza masa netto</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>Masa poniżej najmniejszej masy netto</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Niestabilna masa</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Masa netto</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>Wartość obliczona</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Wartość całkowita</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>Stan wartości ważenia</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Wartość poniżej tolerancji</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Wartość powyżej tolerancji</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Na celu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>Test niezaliczony - czułość</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>Test niezaliczony - powtarzalność</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>Test niezaliczony - mimośrodowość</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test niezaliczony - waga zablokowana</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>Stan poziomowania nieznany</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Waga niewypoziomowana</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>Użytkownik zablokowany</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>Wymagana kalibracja - waga zablokowana</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>Adiustacja nie powiodła się - wewnętrzna</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>Adiustacja nie powiodła się - zewnętrzna</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>Adiustacja nie powiodła się - waga zablokowana</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Waga zablokowana</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>Błąd 4 - błąd EEPROM</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>Błąd 5 - nieprawidłowe dane czujnika</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>Błąd 6 - brak kalibracji standardowej</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>Błąd 7 - uszkodzenie pamięci programu</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>Błąd 9 - uszkodzenie czujnika temperatury</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>Błąd - wada marki czujnika wagowego</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>Błąd - nieprawidłowy zestaw danych typu</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>Błąd - uwierzytelnianie</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>Błąd - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>Błąd - nieprawidłowe dane użytkownika</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Termin testu - czułość</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Termin testu - powtarzalność</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Termin testu - mimośrodowość</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Termin kalibracji wagi</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Termin adiustacji - wewnętrzna</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Synchronizacja czasu nie powiodła się</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>Błąd - pamięć pełna</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>Błąd - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>Błąd - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>Błąd - utracono datę i czas</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>Błąd - osłona przeciwpodmuchowa</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Błąd uruchamiania</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Termin serwisu</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Wkrótce test - czułość</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Wkrótce test - powtarzalność</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Wkrótce test - mimośrodowość</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Wkrótce kalibracja wagi</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Odważnik testowy wymaga kalibracji</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Umowa licencyjna (EULA)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation>Powiadomienia (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Masa docelowa w %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerancje w %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerancja w %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerancja w %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cel</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Przejmowanie masy...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>Tara zadana w %1</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>Masa docelowa w %1</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Masa poza zakresem (%1)</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>Umieść pojemnik tary i zaakceptuj masę</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Umieść próbkę referencyjną i zaakceptuj masę</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>Wystąpienie dnia</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Pierwszy</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Drugi</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Trzeci</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Czwarty</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>Typ planowania</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Co dwa tygodnie</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Co dwa miesiące</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Co kwartał</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Dwa razy w roku</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Co rok</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>Preferowany dzień</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Bez preferencji</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>Powiadomienie - godziny przed testem</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Preferowane dni</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Co dwa tygodnie</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Co dwa miesiące</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Co kwartał</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Dwa razy w roku</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>Co pół roku</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Bez preferencji</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Pierwszy</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Drugi</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Trzeci</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Czwarty</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planowanie</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Typ planowania</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Preferowany dzień</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Wystąpienie dnia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Czas startu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>Aktualizacja ekranu dotykowego</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adiustuj</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specyfikacja</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Zarzą-
dzanie</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test czułości</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test powtarzalności</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test mimośrodowości</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Zarządzanie</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Konfiguracja raportu</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Konfiguracja główna</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profil ważenia</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Najmniejsza masa netto</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Taruj pojemnik</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Masa nominalna</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Klasa odważnika</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Granica kontrolna</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Granica ostrzegawcza</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Obsługa błędów</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Zablokuj wagę</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>Po %n niezaliczonym teście</numerusform>
            <numerusform>Po %n niezaliczonych testach</numerusform>
            <numerusform>Po %n niezaliczonych testach</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planowanie</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Preferowany dzień</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Co dwa tygodnie</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Co dwa miesiące</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Wystąpienie dnia</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Co kwartał</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Dwa razy w roku</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Czas startu</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienie</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Nagłówek i stopka</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informacje o wadze</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informacje o jakości</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Klasa odważnika</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nazwa odważnika testowego</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>Nazwa odważnika łączonego</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>ID odważnika testowego</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID zestawu odważników</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 znaki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>Odważnik testowy</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Odważnik łączony</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Typ odważnika testowego</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Jednostka masy nominalnej</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>Masa rzeczywista w %1</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Masa nominalna w %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>Brak dostępnego odważnika testowego.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>Dotknij „+”, aby zdefiniować do %1 odważników testowych.</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>Odważniki testowe (%1)</translation>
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
        <translation>Brak poziomu</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Stan poziomu na starcie</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura czujnika</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Początek testu</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Koniec testu</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID odważnika testowego</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Klasa odważnika</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Masa nominalna</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Masa rzeczywista</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Data następnej kalibracji</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID zestawu odważników</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Typ odważnika testowego</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Odważnik łączony</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimalna klasa odważnika</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Granica ostrzegawcza</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Granica kontrolna</translation>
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
        <translation>Masa</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Odchyłka masy</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Stan punktu testowego</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Punkt testowy 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Punkt testowy 2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Punkt testowy</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Odchyłka od środka</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test czułości</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test mimośrodowości</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test powtarzalności</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Zaliczony</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Zaliczony (ostrzeżenie)</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niezaliczony</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Poza granicami ostrzegawczymi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Pokaż poprzednie</translation>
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
        <translation>Pokaż następne</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> próbka</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> próbek</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Suma netto</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Suma brutto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>Nie skonfigurowano ani nie aktywowano żadnego urządzenia/usługi wysyłania. Wysłanie wyników sumowania jest niemożliwe.</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>Zakończ sumowanie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>Rozpocznij sumowanie</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Umieść pojemnik tary</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>Umieść próbkę %1, aby dodać wynik</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Umieść próbkę %1 i dodaj wynik</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>Kontynuuj sumowanie</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarowanie...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerowanie...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Osiągnięto limit pamięci</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>Aktualizacja ekranu dotykowego, proszę czekać...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>Aktualizacja ekranu dotykowego</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID próbki</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>ID opisu 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>ID opisu 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>ID opisu 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>Stan masy</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>Wskaźnik netto</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Przesyłanie danych</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Prześlij do</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>Typ danych</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>Konfiguracja pól</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Znak</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Tylko wartości ujemne</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Separator pól</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>Znak końca wiersza</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Tryb wyjścia</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Ciągle</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>Aktualiz./s</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Pojedyncze masy</translation>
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
        <translation>Tryb wyjścia</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Pojedyncze masy</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Ciągle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation>Prześlij do</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>Aktualiz./s</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Waga Trovanelle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Waga Trovanelle</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bity/parzystość</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Sterowanie przepływem</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit stopu</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Koniec wiersza</translation>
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
        <translation>Urządzenie USB</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Połączenie fizyczne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Przypisana grupa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Potwierdź hasło</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Przypisana grupa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 znaki - unikalna nazwa</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nazwa grupy</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>Język użytkownika</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 znaki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Ważenie</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Liczenie</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Ważenie kontrolne</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Ważenie dynamiczne</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Ważenie procentowe</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptura</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Sumowanie</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Ważenie zwrotne</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Ważenie różnicowe</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Kontrola pipet</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Ważenie ze współczynnikiem</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Uruchamianie aplikacji</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Poproś o reset hasła</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>Poproś o reset hasła</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 znaki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>Automatyczne wylogowanie - czas (min)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation>(Wszystkie)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Czekaj %n minutę</numerusform>
            <numerusform>Czekaj %n minuty</numerusform>
            <numerusform>Czekaj %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Zarządzanie użytkownikami</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 znaki - unikalna nazwa</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 znaki - nieprawidłowa nazwa</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>Stare hasło</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaki</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Potwierdź hasło</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Przypisana grupa</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Język użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Usługa Vosh</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Zestaw poleceń</translation>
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
        <translation>Ostrzeżenie o poziomowaniu</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Poziomowanie opcjonalne</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Poziomowanie wymuszone</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>Ważenie / jakość</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Poziomowanie opcjonalne</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Poziomowanie wymuszone</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>Ostrzeżenie o poziomowaniu</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>Profile ważenia</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Odważniki testowe</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>Przypomnienie o kalibracji</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>Waga/odważniki testowe</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Zablokuj wagę</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>Brak działania</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Kalibracja wygasła</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>Przypomnienie o serwisie</translation>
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
        <translation>Następna data</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Data następnej kalibracji</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data kalibracji</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>Identyfikacja świadectwa kalibracji</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 znaki</translation>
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
        <translation>Następna data</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation>Neutralny</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Uniwersalny</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dozowanie</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Tryb czujnika</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>Bardzo stabilne</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabilna</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowe</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Niestabilne</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Bardzo niestabilne</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Bardzo szybko</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Szybko i niezawodnie</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Niezawodnie</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Bardzo niezawodnie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID świadectwa kalibracji</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data kalibracji</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Data następnej kalibracji</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Świadectwo kalibracji</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Otoczenie</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Tryb ważenia</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Zwolnienie wartości</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Działka odczytowa</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Kompensacja dryftu zera</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Najmniejsza masa netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>Otoczenie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>Działka odczytowa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Profil ważenia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>Jednostka najmniejszej masy netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>Najmniejsza masa netto w %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>Kolor wskaźnika</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1...3 znaki</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Tekst wskaźnika</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation>Uniwersalny</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dozowanie</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Tryb czujnika</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Bardzo szybko</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Szybko i niezawodnie</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Niezawodnie</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Bardzo niezawodnie</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID świadectwa kalibracji</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data kalibracji</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Data następnej kalibracji</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Świadectwo kalibracji</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Otoczenie</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Tryb ważenia</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Zwolnienie wartości</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Działka odczytowa</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Kompensacja dryftu zera</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Najmniejsza masa netto</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>Profil ważenia 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>Profil ważenia 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>Profil ważenia 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>Zwolnienie wartości</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Bardzo szybko</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Szybko i niezawodnie</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Niezawodnie</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Bardzo niezawodnie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>Tryb ważenia</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Uniwersalny</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dozowanie</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Tryb czujnika</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Umieść pojemnik tary</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Rozpocznij serię pomiarową</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Umieść następną próbkę, aby dodać wynik</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Umieść próbkę, aby dodać wynik</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Umieść następną próbkę i dodaj wynik</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Umieść próbkę i dodaj wynik</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Kontynuuj serię pomiarową</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Zdejmij próbkę</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarowanie...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerowanie...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Osiągnięto limit pamięci</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>Uruchom tryb ciągłego przejmowania (co %n sekundę)</numerusform>
            <numerusform>Uruchom tryb ciągłego przejmowania (co %n sekundy)</numerusform>
            <numerusform>Uruchom tryb ciągłego przejmowania (co %n sekund)</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Wysyłanie...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>Tryb ciągłego przejmowania aktywny (co %n sekundę)</numerusform>
            <numerusform>Tryb ciągłego przejmowania aktywny (co %n sekundy)</numerusform>
            <numerusform>Tryb ciągłego przejmowania aktywny (co %n sekund)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adiustuj</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Rozpocznij przejmowanie</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Zatrzymaj przejmowanie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>Przejmowanie masy...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>Wypoziomuj wagę</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Umieść pojemnik tary</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adiustuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Masa poza zakresem tary</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarowanie...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Masa poza zakresem zera</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerowanie...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Masa poza zakresem zera początkowego</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>Zerowanie początkowe...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Trwa adiustacja, proszę czekać...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Oczekiwanie na stabilną masę...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>adiustacja poniżej zakresu</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>adiustacja powyżej zakresu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Masa poza zakresem zera początkowego</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Masa poza zakresem zera</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Masa poza zakresem tary</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Wartość w tolerancji</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>Wyniki procesu</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Wyniki adiustacji</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Wyniki testów</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>Import danych i ustawień został wykonany.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Waga zostanie uruchomiona ponownie.</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>Wprowadź</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>Upewnij się, że wszystkie cztery nóżki stoją stabilnie, a następnie dotknij „Dalej”.</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>Wypoziomuj wagę za pomocą nóżek, a następnie dotknij „Dalej”.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>Poluzuj zacisk, aby można było przechylić wagę, a następnie dotknij „Dalej”.</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>Wypoziomuj wagę, ponownie dokręć zacisk, a następnie dotknij „Dalej”.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Adiustacja środka poziomu</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Przygotowanie</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Krok %1 z 3</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>Przechylaj wagę, aż pęcherzyk znajdzie się w lewym okręgu docelowym, a następnie dotknij „Dalej”.</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>Przechylaj wagę, aż pęcherzyk znajdzie się w prawym okręgu docelowym, a następnie dotknij „Dalej”.</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>Poziomuj wagę, aż pęcherzyk znajdzie się w środkowym okręgu, a następnie dotknij „Dalej”.</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Czujnik poziomu nie jest gotowy</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Na celu</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>Blisko celu</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>Daleko od celu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>Obracaj cztery nóżki poziomujące, aż pęcherzyk znajdzie się w wewnętrznym okręgu; wszystkie cztery nóżki muszą stać stabilnie.</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>Poluzuj zacisk, przechyl wagę tak, aby pęcherzyk znalazł się w wewnętrznym okręgu, i ponownie dokręć zacisk.</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>Obracaj dwie tylne nóżki poziomujące, aż pęcherzyk znajdzie się w wewnętrznym okręgu.</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>Pomoc poziomowania</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Czujnik poziomu nie jest gotowy</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>Wypoziomowana</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>Wystarczająco wypoziomowana</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Brak poziomu</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>Czujnik poziomu nie odpowiada. Sprawdź wagę lub wezwij serwis.</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>Ważenie jest zablokowane, dopóki waga nie jest wypoziomowana.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Informacje o licencjach</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>Menu serwisowe</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Odważniki</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziomuj</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartuj</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Very stable</source>
        <translation>Bardzo stabilne</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabilna</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowe</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Niestabilne</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Bardzo niestabilne</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>Automat. / adaptacyjnie</translation>
    </message>
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>Przywracanie danych naprawczych i ustawień zostało wykonane.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Waga zostanie uruchomiona ponownie.</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>Próbka %1 (trwa pomiar)</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>Domyślne dla następnej próbki (próbka %1)</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>Następna próbka (trwa pomiar)</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>Następna próbka</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>Nie zdefiniowano identyfikatorów typu „próbka”.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID próbki</translation>
    </message>
</context>
<context>
    <name>SCR_DatePicker_C</name>
    <message>
        <source>Jan</source>
        <translation>sty</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>lut</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>kwi</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>cze</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lip</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>wrz</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>paź</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>gru</translation>
    </message>
</context>
<context>
    <name>SCR_MessagePresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Skontaktuj się z przedstawicielem serwisu.</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>Jeśli błąd nie ustąpi, skontaktuj się z przedstawicielem serwisu.</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>Źródło %1, zdarzenie %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Błąd krytyczny</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Błąd niekrytyczny</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Utracono datę i czas</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Utracono podtrzymanie bateryjne.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Uszkodzone dane typu.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Urządzenie zostanie zresetowane i uruchomione ponownie.</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>Sprawdź ustawienia daty i czasu.</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Szczegóły błędu</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Błąd systemu</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Uszkodzenie pamięci danych.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Nieprawidłowe dane czujnika.</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>Brak adiustacji standardowej.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Uszkodzenie pamięci programu.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Uszkodzenie czujnika temperatury.</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Nieprawidłowa marka czujnika wagowego.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Nieprawidłowy zestaw danych typu.</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>Pamięć pełna.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Nieprawidłowe uwierzytelnienie prawnie istotne.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Komunikacja z mostkiem wagowym jest niemożliwa.</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Błąd uruchamiania</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>Podczas uruchamiania wagi wystąpił problem. Niektórych danych nie udało się poprawnie odczytać z pamięci.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Komunikacja z osłoną przeciwpodmuchową jest niemożliwa.</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>Uszkodzone dane użytkownika. Niektórych ustawień użytkownika nie udało się poprawnie odczytać.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>Osłona przeciwpodmuchowa</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>Błąd osłony przeciwpodmuchowej.</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Nieprawidłowe dane użytkownika</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Uszkodzone dane użytkownika.</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>Niektórych danych użytkownika nie udało się poprawnie odczytać z bazy danych.</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>Nie wyłączaj wagi.</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>Odczekaj 10 minut, a następnie uruchom wagę ponownie.</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>Po ponownym uruchomieniu sprawdź ustawienia daty i czasu.</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>Uruchom wagę ponownie.&lt;br&gt;&lt;/br&gt;Po ponownym uruchomieniu podsystem oprogramowania zostanie automatycznie załadowany ponownie.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Źródło %1, zdarzenie %2.</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Zapisz plik wsparcia</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Szczegóły błędu</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>W toku: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n próbka</numerusform>
            <numerusform>%n próbki</numerusform>
            <numerusform>%n próbek</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>Zakończono %1/%2</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>próbka</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>próbek</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Masa tary</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Masa początkowa</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Masa końcowa</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Masa końcowa %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>Ważenia zwrotne %1 zakończone</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>Zebrano wszystkie wartości mas końcowych %1.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>Przejdź do ważeń końcowych %1.</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Nie można określić poziomu wagi.</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>Wyłącz i ponownie włącz wagę.</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>Stan poziomowania nieznany</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>Włącz tryb oszczędzania energii</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Usuń ostatnią wartość</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>Czy na pewno usunąć ostatnią zmierzoną wartość?</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>Wystąpił błąd systemu.</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>Uruchom ponownie lub zresetuj wagę.</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>Istnieją niezapisane zmiany. Włączenie trybu oszczędzania energii jest niemożliwe.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>Odrzucić zmiany i włączyć tryb oszczędzania energii?</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>Wszystkie zmiany zostaną utracone.</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>Włączenie trybu oszczędzania energii jest niemożliwe.</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Tryb oszczędzania energii</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>Włączanie trybu oszczędzania energii, proszę czekać...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>Tryb oszczędzania energii nie powiódł się</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>Nie udało się włączyć trybu oszczędzania energii,
sprawdź, czy pamięć USB nie jest używana.</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>Profil ważenia w użyciu</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>jest obecnie używany przez następujące działania (trwające pomiary):</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>Zapisane zmiany zostaną zastosowane po zakończeniu wszystkich pomiarów.</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Resetuj wszystkie zmierzone wartości masy</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>Czy na pewno zresetować wszystkie zmierzone wartości masy wybranych próbek?</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>Po resecie próbki można zmierzyć ponownie.</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>Zatrzymaj recepturę</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Czy na pewno zatrzymać bieżącą recepturę?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Uwaga: dodane wyniki zostaną utracone.</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>Zatrzymaj sumowanie</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Czy na pewno zatrzymać bieżące sumowanie?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Uwaga: dodane wyniki zostaną utracone.</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>Zatrzymaj ważenie różnicowe</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>Czy na pewno zatrzymać bieżący pomiar ważenia różnicowego?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Uwaga: zebrane wartości zostaną utracone.</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>Proces poziomowania niezakończony</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>Niektóre kroki poziomowania nie zostały wykonane w całości.</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>Wypoziomuj wagę zgodnie ze wskazaniami i/lub wykonaj instrukcje końcowe.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nie udało się zapisać ustawień.</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test czułości</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test powtarzalności</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test mimośrodowości</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Adiustacja wewnętrzna</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>nieznany test lub adiustacja</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Ważenie</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Liczenie</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptura</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamiczne</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Ważenie różnicowe</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Ważenie kontrolne</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Sumowanie</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Ważenie zwrotne</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Adiustacja zewnętrzna</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>Adiustacja zewnętrzna</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>Adiustacja wewnętrzna</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>Przejmij masę</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Zerowanie</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>Zero początkowe</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>Tarowanie</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>Adiustacja serwisowa</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>Nieznany proces</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>Zaloguj się jako uprawniony użytkownik.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Użytkownik z uprawnieniem „Zarządzanie jakością” może się zalogować i odblokować wagę. Pozostali użytkownicy nie mają dostępu do wagi.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Nastąpi wylogowanie, a waga zostanie zablokowana.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>Niepowodzenie: „%1”.</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>Data blokady: %1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Nie można rozpocząć adiustacji. Przed kontynuacją zakończ, wstrzymaj lub przerwij trwający proces.</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>Można nadal pracować z wagą, ale wszystkie zebrane/wysłane wyniki zostaną oznaczone jako „nieważne”.</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>Umieść właściwy odważnik testowy:</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>Trwająca adiustacja</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>Brak odpowiedniego odważnika testowego.</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>Nie można rozpocząć testu.</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>Nie można rozpocząć adiustacji.</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>Uwaga: zakres masy nominalnej: </translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>Należy zdefiniować masę rzeczywistą.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>Przejdź do obszaru ustawień „Odważniki testowe” i dodaj odważnik testowy spełniający bieżącą konfigurację testu.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>Przejdź do obszaru ustawień „Odważniki testowe” i dodaj odważnik testowy spełniający bieżącą konfigurację adiustacji.</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>Masa nominalna:</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>Nazwa odważnika testowego:</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>Odważnik (%1) o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>Trwający test</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>Przed kontynuacją zakończ lub przerwij „Adiustację zewnętrzną”.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>Przed kontynuacją zakończ lub przerwij „Adiustację wewnętrzną”.</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>Trwające przejmowanie masy</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>Przed kontynuacją zakończ lub przerwij „Przejęcie masy”.</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>Trwające zerowanie</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>Przed kontynuacją zakończ lub przerwij „Zerowanie”.</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>Trwające zerowanie początkowe</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>Przed kontynuacją zakończ lub przerwij „Zerowanie początkowe”.</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>Trwające tarowanie</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>Przed kontynuacją zakończ lub przerwij „Tarowanie”.</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>Przed kontynuacją zakończ lub przerwij test czułości.</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>Przed kontynuacją zakończ lub przerwij test powtarzalności.</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>Przed kontynuacją zakończ lub przerwij test mimośrodowości.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>Przed kontynuacją zakończ lub przerwij „Adiustację”.</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>Trwająca adiustacja środka poziomu</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>Przed kontynuacją zakończ lub przerwij „Adiustację środka poziomu”.</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>Przejmowanie masy</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>Zerowanie początkowe</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>Niepowodzenie: %1.</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>Nazwa użytkownika lub hasło są nieprawidłowe.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>Użytkownik o tej nazwie nie istnieje.</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>Użytkownik o tej nazwie nie ma hasła.</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>Użytkownik o tej nazwie nie ma uprawnień do zarządzania użytkownikami.</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>Aby to wykonać, musi się zalogować uprawniony użytkownik.</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>Użytkownik z uprawnieniem</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>może włączyć tryb serwisowy. Pozostali użytkownicy nie mogą wykonać tego działania.</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>może połączyć się z PIVE. Pozostali użytkownicy nie mogą wykonać tego działania.</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Zmiana temperatury</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Uruchomienie</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>Czas startu 1:</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>Czas startu 2:</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>Czas startu 3:</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>Nadszedł termin adiustacji wewnętrznej.</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>Warunek startu:</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>Adiustacja została już rozpoczęta.</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>Test „przed adiustacją” niezaliczony.</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>Test „po adiustacji” niezaliczony.</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>Adiustacja wewnętrzna nie powiodła się.</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>Adiustacja zewnętrzna nie powiodła się.</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>Adiustacja wewnętrzna już się nie powiodła.</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>Test został już rozpoczęty.</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Nie można rozpocząć testu. Przed kontynuacją zakończ, wstrzymaj lub przerwij trwający proces.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test niezaliczony - możliwe powtórzenia: %1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Gdy wszystkie powtórzenia się nie powiodą, nastąpi wylogowanie

i waga zostanie zablokowana.</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>Waga została zablokowana ręcznie.</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>Nazwa użytkownika: %1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>Adiustacja nie powiodła się - waga zablokowana</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>Waga została zablokowana.</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1: niepowodzenie %2 raz(y).</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>Dalsze powtórzenia są niemożliwe. Nastąpiło wylogowanie, a waga jest zablokowana.</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>Odważnik testowy musi zostać skalibrowany i nie powinien być dłużej używany.</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>Test nie może być kontynuowany i zostanie niezaliczony.</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>Odważnik testowy używany w tym teście utracił ważność.</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>Data ważności:</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>Odważnik testowy musi zostać skalibrowany i nie powinien być dłużej używany. Testu nie można powtórzyć.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>Użytkownik z uprawnieniem „Zarządzanie jakością” może się zalogować i odblokować wagę. Pozostali użytkownicy nie mają dostępu do wagi.</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>Odważnik testowy używany w tej adiustacji zewnętrznej utracił ważność.</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>Adiustacja zostanie anulowana.</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>Test zostanie anulowany.</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimalna klasa odważnika</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>Nazwa profilu ważenia</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID świadectwa kalibracji</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Data następnej kalibracji</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>Następnie przejdź do ustawień profilu ważenia i zaktualizuj/sprawdź daty kalibracji.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>Świadectwo kalibracji wygasło. Waga musi zostać skalibrowana.</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>Świadectwo kalibracji wkrótce wygaśnie. Waga musi zostać skalibrowana.</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Przed kontynuacją zakończ, wstrzymaj lub przerwij trwający proces.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>Świadectwo kalibracji wygasło. Waga musi zostać skalibrowana i została zablokowana.</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>Data blokady:</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>Nazwa odważnika</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID zestawu odważników</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>Odważnik testowy wymaga kalibracji. Odważników testowych nie można używać po zdefiniowanej dacie następnej kalibracji.</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>Następnie przejdź do ustawień odważników testowych i zaktualizuj datę następnej kalibracji.</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>Data następnego serwisu: %1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>Godziny od ostatniego serwisu: %1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>Nieprawidłowy odważnik testowy</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>Za mało odważników testowych</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>Odważnik łączony wymaga co najmniej dwóch i maksymalnie trzech odważników testowych.</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>Anuluj test</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>Czy na pewno anulować test?</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>Anuluj adiustację</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>Czy na pewno anulować adiustację?</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>Adiustacja nie powiodła się</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Waga zablokowana</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>Odważnik testowy utracił ważność</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>Odważnik testowy w użyciu</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Termin serwisu</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>Skontaktuj się z przedstawicielem serwisu QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>Za duża masa całkowita</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>Masa całkowita pojemnika tary i masy nominalnej jest za duża, obciążenie maksymalne zostanie przekroczone.</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>Użyj lżejszego pojemnika tary lub dostosuj masę nominalną.</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>Brak odpowiedniego odważnika testowego</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>Dostępnych jest za mało odważników testowych.</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>Wybór odważnika testowego niemożliwy</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>Wybrano już trzy odważniki testowe.</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>Dla zdefiniowanej minimalnej klasy odważnika dostępnych jest za mało odważników testowych.</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>Zdefiniuj co najmniej 2 „odważniki pojedyncze” o tej samej lub lepszej klasie albo wybierz inną minimalną klasę odważnika.</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>Nazwa już istnieje</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>Wprowadź inną nazwę.</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Niestabilna masa</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>Test zostanie niezaliczony.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Uwierzytelnianie nie powiodło się</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Zablokuj wagę</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>Zablokować wagę?</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>Aby odblokować wagę, musi się następnie zalogować uprawniony użytkownik.</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>Waga jest zablokowana</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>Odblokuj wagę</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>Odblokować wagę?</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>Nieuprawniony użytkownik</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>Aktywacja niemożliwa</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Odłącz PIVE</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>Odłączyć PIVE?</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>Połączenie z PIVE niemożliwe</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>Adiustacja została anulowana.</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>Nie dotykaj wagi.&lt;br&gt;&lt;/br&gt;Poczekaj na zakończenie adiustacji lub ją anuluj.</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>Termin adiustacji</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Synchronizacja czasu nie powiodła się</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>Nie udało się zsynchronizować czasu z serwerem czasu.</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>Sprawdź stan połączenia sieciowego i konfigurację serwera czasu.</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test niezaliczony</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test niezaliczony - waga zostanie zablokowana</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test niezaliczony - waga zablokowana</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>Odważnik testowy utracił ważność - waga zostanie zablokowana</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>Następujące odważniki testowe są używane w co najmniej jednym odważniku łączonym i nie można ich usunąć.</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>Usuń odważniki testowe</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>Czy na pewno usunąć wybrane odważniki testowe z listy?</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>Ten odważnik testowy jest używany w co najmniej jednym odważniku łączonym. Zmiana masy nominalnej spowoduje aktualizację masy odważników łączonych.</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>Zmiany zostaną zastosowane natychmiast i zapisane po opuszczeniu obszaru odważników testowych.</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>Ten odważnik testowy jest używany w co najmniej jednym odważniku łączonym. Wybrana klasa jest niższa niż wymagana minimalna klasa odważnika i nie może zostać wybrana.</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>jest obecnie używany przez następujące działania i nie można go wyłączyć:</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>Aby mimo to wyłączyć ten profil ważenia, przejdź do ustawień kontekstowych wymienionych działań i wybierz inny profil.</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Wkrótce kalibracja wagi</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Termin kalibracji wagi</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>Termin kalibracji wagi - waga zostanie zablokowana</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>Termin kalibracji wagi - waga zablokowana</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Odważnik testowy wymaga kalibracji</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>Nadszedł termin następnego serwisu.</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>Osiągnięto interwał serwisowy.</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>Problem z importem</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>Problem z przywracaniem</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>Problem z eksportem</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>Problem z zapisywaniem</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>Problem z kopią zapasową</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Eksport danych i ustawień</translation>
    </message>
    <message>
        <source>export</source>
        <translation>eksport</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>Operacja „%1” jest niemożliwa.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>W pamięci USB brakuje wolnego miejsca.</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>Nośnik jest prawdopodobnie zabezpieczony przed zapisem.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Podczas eksportu wystąpił problem.</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>Ponawianie eksportu, proszę czekać...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>numer seryjny</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>wersja oprogramowania</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>numer seryjny i wersja oprogramowania</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>Plik importu pochodzi z wagi o innym parametrze: %1.</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>ustawienia aplikacji</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>ustawienia jakości</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>ustawienia aplikacji i ustawienia jakości</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>Niektórych elementów (%1) nie można zaimportować.</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>Czy mimo to zaimportować?</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>Plik przywracania pochodzi z wagi o innym parametrze: %1.</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>Niektóre dane i ustawienia mogą zostać przywrócone do wartości domyślnych.</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>Czy mimo to przywrócić?</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Import danych i ustawień</translation>
    </message>
    <message>
        <source>import</source>
        <translation>import</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>kabel odłączony</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>problem z połączeniem</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet: %1. Połączenie Ethernet zostało utracone.</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>Sprawdź wszystkie połączenia i ponów operację „%1”.</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>zapisywanie</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>eksportowanie</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>Podczas operacji „%1” wystąpił problem.</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>Sprawdź wszystkie połączenia i spróbuj eksportować ponownie.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>Podłącz inną pamięć USB i spróbuj eksportować ponownie.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>Operacja „Eksport danych i ustawień” jest niemożliwa.</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>Operacja „Zapisz plik wsparcia” jest niemożliwa.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>Podłącz inną pamięć USB i spróbuj zapisać ponownie.</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>Aktualizacja oprogramowania nie powiodła się.</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>Należy przywrócić poprzednią wersję oprogramowania wagi.</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>Zgłoszono nieznane zdarzenie!</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>Zgłoszono nieznane zdarzenie!</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>Nie można przywrócić poprzedniej wersji oprogramowania wagi.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Sprawdź wszystkie połączenia i spróbuj wysłać ponownie.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Usługa QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Waga Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Wstaw w miejscu kursora</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Podczas przesyłania danych wystąpił problem.</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>Przesłanie danych do „%1” jest niemożliwe.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>Czy na pewno anulować wysyłanie wyników (%1)?</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>Eksport pliku do pamięci USB jest niemożliwy.</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>Eksport pliku na serwer plików jest niemożliwy.</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>Eksport pliku na nośnik jest niemożliwy.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Sprawdź nośnik i folder i spróbuj wysłać ponownie.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>Czy na pewno anulować wysyłanie (%1)?</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>Eksport pliku na serwer plików jest niemożliwy.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>Sprawdź zdefiniowane dane logowania oraz wszystkie połączenia i spróbuj wysłać ponownie.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>Sprawdź zdefiniowane dane logowania oraz wszystkie połączenia i spróbuj eksportować ponownie.</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>Podczas importu wystąpił problem.</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>Import pliku z serwera plików jest niemożliwy.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>Sprawdź zdefiniowane dane logowania oraz wszystkie połączenia i spróbuj importować ponownie.</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>Podczas zapisywania wystąpił problem.</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>Zapisanie pliku na serwerze plików jest niemożliwe.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>Sprawdź zdefiniowane dane logowania oraz wszystkie połączenia i spróbuj zapisać ponownie.</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>Podczas tworzenia kopii zapasowej wystąpił problem.</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>Kopia zapasowa na serwerze plików jest niemożliwa.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>Sprawdź zdefiniowane dane logowania oraz wszystkie połączenia i ponów tworzenie kopii zapasowej.</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>Podczas przywracania wystąpił problem.</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>Przywracanie z serwera plików jest niemożliwe.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>Sprawdź zdefiniowane dane logowania oraz wszystkie połączenia i spróbuj przywrócić ponownie.</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>Można zachować starszą wersję oprogramowania, zaktualizować oprogramowanie do innej wersji lub skontaktować się z przedstawicielem serwisu.</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>Wystąpił nieoczekiwany problem z oprogramowaniem.</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>Oprogramowanie przywrócono do poprzedniej wersji (%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>Użytkownik o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>Grupa o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Zmieniono hasło</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>Zdefiniowano hasło</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identyfikacja urządzenia</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Kod parowania</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[BT ID urządzenia]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>Podłącz pamięć USB.</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>Podłącz pamięć USB lub aktywuj usługę „Serwer plików”.</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>Nie można wykryć serwera plików.</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>Brak dostępu do serwera plików przy użyciu zdefiniowanych danych logowania.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>zapisywanie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>Operacja „%1” do pamięci USB jest niemożliwa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>Operacja „%1” na serwer plików jest niemożliwa.</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>Sprawdź nośnik i ponów operację „%1”.</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>Eksport pliku do %1 jest niemożliwy.</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>serwer plików</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>Operacja „Kopia zapasowa danych naprawczych” jest niemożliwa.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Waga zostanie uruchomiona ponownie.</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>Uwaga: po imporcie waga zostanie uruchomiona ponownie, co może chwilę potrwać.</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>Anuluj zapisywanie</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>Anuluj wysyłanie</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>Nie odłączaj pamięci USB.</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>Nie odłączaj zasilania.</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>Podczas aktualizacji waga uruchamia się ponownie automatycznie.</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>Problem z aktualizacją oprogramowania</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>Błąd aktualizacji oprogramowania</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>Podczas aktualizacji wystąpił problem.</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>Nie znaleziono nośnika</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>Sprawdź konfigurację i stan połączenia serwera plików i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>Zmieniono reset hasła</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>Nowe hasło będzie aktywne po zapisaniu.</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>Anuluj eksport</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>Czy na pewno anulować eksport danych i ustawień?</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>Plik importu nie jest zgodny z tą wagą i nie może zostać zaimportowany.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>Wybierz odpowiedni plik i spróbuj importować ponownie.</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>Plik przywracania nie jest zgodny z tą wagą i nie może zostać zaimportowany.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>Wybierz odpowiedni plik i spróbuj przywrócić ponownie.</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>Sprawdź nośnik i ponów tworzenie kopii zapasowej.</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>Podczas tworzenia kopii zapasowej wystąpił problem.</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>Sprawdź wszystkie połączenia i ponów tworzenie kopii zapasowej.</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>Plik importu jest prawdopodobnie uszkodzony i nie można go odczytać.</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>Sprawdź plik i spróbuj importować ponownie.</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>Plik przywracania jest prawdopodobnie uszkodzony i nie można go odczytać.</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>Sprawdź plik i spróbuj przywrócić ponownie.</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>Podłącz inną pamięć USB i ponów tworzenie kopii zapasowej.</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>Wszyscy użytkownicy – w tym bieżący aktywny użytkownik – mogą zostać zastąpieni lub usunięci.</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>Resetuj wagę</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>Czy na pewno zresetować wagę, usunąć wszystkie dane użytkowników i przywrócić ustawienia fabryczne?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>Czy na pewno anulować zapisywanie pliku wsparcia?</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>Ostrzeżenie dotyczące instalacji</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>Plik aktualizacji oprogramowania nie jest zgodny z tą wagą i nie może zostać skopiowany.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>Wybierz odpowiedni plik i spróbuj zaktualizować ponownie.</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>Wybrana aktualizacja oprogramowania nie jest dozwolona dla tej wagi i nie może zostać zainstalowana.</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>Wybierz inny plik i spróbuj ponownie zaktualizować oprogramowanie.</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>Coś poszło nie tak!</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>Przywracanie oprogramowania nie powiodło się.</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>Można spróbować ponownie wykonać aktualizację oprogramowania.</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>Ostrzeżenie o obniżeniu wersji oprogramowania</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>Wybrano obniżenie wersji oprogramowania.</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>Wszystkie ustawienia i dane zostaną utracone.</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>Czy mimo to obniżyć wersję?</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>Podłącz pamięć USB.</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>Aktualizacja oprogramowania......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Eksport pliku do pamięci USB jest niemożliwy.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Podłącz inną pamięć USB i spróbuj wysłać ponownie.</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>Problem z drukowaniem</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Podczas drukowania wystąpił problem.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Drukowanie jest niemożliwe.</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>Ponawianie drukowania, proszę czekać...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>Problem z przesyłaniem</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>Ponawianie przesyłania, proszę czekać...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>Anuluj kopię zapasową</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>Czy na pewno anulować tworzenie kopii zapasowej danych naprawczych?</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>Anulowanie, proszę czekać...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>Aktualizacja ekranu dotykowego</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>Test eksportu nie powiódł się</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>Nie można eksportować plików.</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>Problem z weryfikacją</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>Nie można zweryfikować ustawień serwera plików.</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>Sieć nieaktywna</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>Włącz Ethernet, aby zapisać ustawienia serwera plików i korzystać z usługi.</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>Obniżenie wersji oprogramowania</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>Podczas migracji danych wystąpił problem.</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Usuń użytkownika</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>Czy na pewno usunąć użytkownika?</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>Hasło będzie nieaktywne po zapisaniu.</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Żądanie połączenia Bluetooth</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>Urządzenie chce połączyć się z wagą.</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>Sprawdź kod parowania i rozpocznij proces łączenia.</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>Sprawdź konfigurację i stan połączenia serwera plików.</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>Wartość wyniku „zero” jest poza zakresem akceptacji. Wynik wyłączono ze statystyki.</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>Wartość wyniku jest poza zdefiniowanym zakresem akceptacji. Wynik wyłączono ze statystyki.</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>Wartość masy „zero” jest poza zakresem akceptacji. Wynik wyłączono ze statystyki.</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>Wartość masy jest poza zdefiniowanym zakresem akceptacji. Wynik wyłączono ze statystyki.</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>Zakres akceptacji:</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>Dodano właśnie wynik 999.</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>Dodano właśnie tarę 999.</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>Osiągnięto limit pamięci wyników.</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>Osiągnięto limit pamięci tar.</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>„ID próbki” o tej wartości już istnieje.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; „%1” .</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>Wprowadź inną wartość.</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>W toku: %1.</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>Automatyczna adiustacja po poziomowaniu nie może się rozpocząć.</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>Przed potwierdzeniem anulowania przekręć zaciski z powrotem do pozycji początkowej, jak pokazano.</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>Przed potwierdzeniem anulowania przekręć nóżkę do najniższej pozycji.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>– przeciążenie</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>– niedociążenie</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>Obliczono wszystkie różnice.</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>(próbki: %1/%2).</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>Nie obliczono jeszcze wszystkich różnic.</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>(niezakończone próbki: %1/%2).</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>Obliczono wszystkie różnice (%1/%1).</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>Jeśli próbka wymaga dalszej obróbki, dotknij „+”, aby dodać dodatkowe ważenie zwrotne.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>Czy na pewno usunąć „%1”?</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>wydruk</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Wydruk</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>eksport plików</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Eksport pliku</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>Urządzenie jest obecnie używane podczas wysyłania do funkcji: %1.</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>Po usunięciu urządzenia funkcja „%1” będzie niedostępna.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>„%1” jest obecnie używany do przesyłania danych podczas wysyłania.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>Po wyłączeniu usługi i zapisaniu zmian funkcja „Przesyłanie danych” zostanie automatycznie wyłączona.</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serwer plików</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>„%1” jest obecnie używany do eksportu plików podczas wysyłania.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>Po wyłączeniu usługi i zapisaniu zmian funkcja „Eksport pliku” zostanie automatycznie wyłączona.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>Port „%1” jest obecnie używany przez inną usługę i nie może zostać zaakceptowany.</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>Wprowadź inny numer.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Konwerter USB-RS232</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>service</source>
        <translation>usługa</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>usuń</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>dezaktywuj</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1 jest już skonfigurowane dla interfejsu %2.</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Aby użyć nowego urządzenia z interfejsem %1, skonfiguruj istniejący element (%2) dla innego interfejsu lub wybierz „%3”.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Aby użyć nowej usługi z interfejsem %1, skonfiguruj istniejący element (%2) dla innego interfejsu lub wybierz „%3”.</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1 jest już skonfigurowane dla interfejsu USB.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>Aby użyć nowej usługi z interfejsem USB, skonfiguruj istniejącą usługę dla innego interfejsu lub ją dezaktywuj.</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>Zerowanie jest niemożliwe.</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>Zmniejsz obciążenie szalki.</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>Zwiększ obciążenie szalki.</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>Masa powyżej granicy zakresu zera początkowego.</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>Masa poniżej granicy zakresu zera początkowego.</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Masa poza zakresem zera</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Masa poza zakresem tary</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>Masa powyżej granicy zakresu zera.</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>Masa poniżej granicy zakresu zera.</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>Masa powyżej granicy zakresu tary.</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>Masa poniżej granicy zakresu tary.</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>Tarowanie jest niemożliwe.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>Urządzenie tego samego typu jest już podłączone i gotowe do użycia.</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>Aby użyć nowego urządzenia (%1), odłącz oba urządzenia i podłącz ponownie nowe.</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>Kod serwisowy</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>Nowe hasło i potwierdzone hasło nie są zgodne.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>Funkcja jest niedostępna.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Aby korzystać z tej funkcji, włącz zarządzanie użytkownikami.</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>Zmiany zostaną zastosowane po zapisaniu obszaru ustawień ogólnych.</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Anuluj pomiar</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>Przed kontynuacją zakończ lub przerwij trwającą pracę.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Odrzuć zmiany</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>Odrzucić zmiany?</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>Interfejs w użyciu</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>Urządzenie już skonfigurowane</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>Przekaż ten kod przedstawicielowi serwisu QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>Wprowadź prawidłowe hasło.</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>Niedozwolona nazwa</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>„Service” i „System” nie są dozwolone jako nazwa użytkownika.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Synchronizacja czasu</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>Włącz Ethernet, aby korzystać z tej funkcji.</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>Usuń ostatni wynik</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>Czy na pewno usunąć ostatnio dodany wynik z listy?</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>Zatrzymaj serię</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>Czy na pewno zatrzymać bieżącą serię?</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>Uwaga: dodane wyniki zostaną utracone.</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Resetuj licznik</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>Czy na pewno zresetować licznik identyfikacji do wartości domyślnej?</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>Zostanie zastosowana wartość licznika zdefiniowana w ustawieniach aplikacji.</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>Wartość poza zakresem akceptacji</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Osiągnięto limit pamięci</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>Wartość już istnieje</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>Adiustacja nie może się rozpocząć</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Adiustacja środka poziomu</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>Adiustacja środka wskaźnika poziomu ustala dokładne położenie środka pęcherzyka i koryguje ewentualne przesunięcia.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Dokładnie wykonuj instrukcje.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Uwaga: adiustację należy wykonać tylko wtedy, gdy pomoc poziomowania nie działa prawidłowo.</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>Anuluj adiustację środka poziomu</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>Czy na pewno anulować adiustację środka poziomu?</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>Czujnik poziomu zostanie przywrócony do poprzedniego stanu.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>Czy na pewno anulować pomiar gęstości?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>Czy na pewno anulować pomiar uzupełniania?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>Czy na pewno anulować pomiar ważenia dynamicznego?</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>Pomiar ważenia dynamicznego został anulowany.</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>Masa ujemna</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>Ujemnych wartości masy nie można wysłać ani dodać do wyników.</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Zatrzymaj pomiar</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>Czy na pewno zatrzymać bieżący pomiar ważenia zwrotnego?</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>Uwaga: zebrane wartości zostaną utracone.</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>Zakończ pomiar</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>Różnica nie została jeszcze obliczona.</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>Czy na pewno zakończyć bieżący pomiar ważenia zwrotnego?</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>Próbki zakończone</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Sprawdź wyniki i zakończ ważenie różnicowe.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;W razie potrzeby dodaj dodatkowe próbki lub ważenia zwrotne do wybranych próbek i kontynuuj kolejność ważenia.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Zakończ ważenie różnicowe</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Czy na pewno zakończyć bieżący pomiar ważenia różnicowego?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Przed zakończeniem:&lt;br&gt;&lt;/br&gt;sprawdź wyniki. W razie potrzeby dodaj dodatkowe próbki lub ważenia zwrotne do wybranych próbek i kontynuuj kolejność ważenia.</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>Korekta ubytku nie powiodła się</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>Niestabilna masa.</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>Nie udało się skorygować masy początkowej.</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>Próbka zakończona</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>Automatyczne zero aktywne</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>Funkcja „Automatyczne zero” jest obecnie aktywna.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>Aby użyć funkcji „Korekta ubytku” i kontynuować, funkcja „Automatyczne zero” zostanie automatycznie dezaktywowana.</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>Korekta ubytku aktywna</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>Funkcja „Korekta ubytku” jest obecnie aktywna.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>Aby użyć funkcji „Automatyczne zero” i kontynuować, funkcja „Korekta ubytku” zostanie automatycznie dezaktywowana.</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>Seria pomiarowa aktywna</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>Funkcja „Seria pomiarowa” jest obecnie aktywna.</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>Aby użyć trybu przejęcia „Ciągle” i kontynuować, funkcja „Seria pomiarowa” zostanie dezaktywowana.</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>Wybrano tryb ciągły</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>Obecnie wybrany jest tryb przejęcia masy „Ciągle”.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>Aby użyć funkcji „Seria pomiarowa” i kontynuować, tryb przejęcia masy zostanie ustawiony na „Stabilna”.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Połączenie nie powiodło się</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>Parowanie / łączenie z urządzeniem jest niemożliwe.</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Test Sluvor</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>Trwa test Sluvor...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>Po zakończeniu testu Sluvor uruchom wagę ponownie!</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Umowa licencyjna (EULA)</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>Aby korzystać z wagi, należy zaakceptować Umowę licencyjną użytkownika końcowego (EULA) Quorbel-Pralde na oprogramowanie.</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>Zmiana przypisanej grupy</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>Zmieniono przypisaną grupę aktualnie zalogowanego użytkownika.</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>Po zapisaniu ustawień użytkownika nastąpi automatyczne wylogowanie.</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>Zmiany zostaną zastosowane po zalogowaniu.</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Obsługa błędów</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>Funkcja umożliwia użytkownikowi z uprawnieniem „Konfiguracja testów” zdefiniowanie liczby dozwolonych niezaliczonych testów, zanim waga zostanie automatycznie zablokowana.</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>Funkcja niezaimplementowana</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>Ta funkcja nie została jeszcze zaimplementowana. Zostanie dodana później.</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>Wyłącz zarządzanie użytkownikami</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>Nastąpi automatyczne wylogowanie.</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>Funkcja „Zablokuj wagę” nie będzie już dostępna.</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>Zablokuj komunikację</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>Wszystkie interfejsy zostaną zablokowane, a podłączone urządzenia, usługi i systemy zewnętrzne nie będą już dostępne.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;Wszystkie ustawienia i funkcje związane z komunikacją wagi zostaną ukryte.</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>Zarządzanie użytkownikami aktywne</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>Zalogowano jako użytkownik „Administrator” z dostępem do wszystkich obszarów systemu.</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>Ustawienia zarządzania użytkownikami są dostępne w obszarze menu. Zaleca się zdefiniowanie hasła dla użytkownika „Administrator”.</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Kalibracja wygasła</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>Funkcja zablokuje wagę, gdy tylko wygaśnie świadectwo kalibracji wagi.</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Usuń urządzenie</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>Możliwe uszkodzenie urządzenia</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>W przypadku wyboru „Drugi wyświetlacz” najpierw upewnij się, że do interfejsu RS232 nie jest podłączone inne urządzenie.</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>Inne urządzenia mogą zostać uszkodzone z powodu napięcia.</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>Test wydruku nie powiódł się</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>Nie można wydrukować strony testowej.</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>Sprawdź konfigurację i stan połączenia drukarki i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>jest obecnie używany przez następujące urządzenia/usługi.</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>Po wyłączeniu interfejsu i zapisaniu zmian urządzenia zostaną usunięte z listy, a usługi automatycznie dezaktywowane.</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>Usługa w użyciu</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Port w użyciu</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Wartość poza zakresem</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>Wartość jest poza zakresem i nie może zostać zaakceptowana.</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>Prawidłowy zakres:</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Masa poza zakresem zera początkowego</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>Urządzenie tego samego typu jest już skonfigurowane i gotowe do użycia.</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>Aby użyć nowego urządzenia, kontynuuj konfigurację.</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>Nowe urządzenie będzie gotowe do użycia po zapisaniu. Istniejące urządzenie zostanie automatycznie zastąpione.</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>Nie rozpoznano urządzenia</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>Format podłączonego urządzenia nie jest obsługiwany. Urządzenia nie można użyć.</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Poproś o reset hasła</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>Zostanie przydzielone hasło tymczasowe.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Zapisano ustawienia</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>Ustawienia zostały zapisane i są nadal stosowane.</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Termin testu - czułość</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Termin testu - powtarzalność</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Termin testu - mimośrodowość</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Termin adiustacji - wewnętrzna</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Wkrótce test - czułość</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Wkrótce test - powtarzalność</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Wkrótce test - mimośrodowość</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>Wkrótce termin: %1.</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>Istnieją niezapisane dane. Nie można rozpocząć testu. Przed kontynuacją zapisz zmiany.</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>Test już trwa.</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>Przypomnienie będzie wyświetlane co %1 godz.</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>Nie można rozpocząć testu. Przed kontynuacją zapisz zmiany.</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>Nadszedł termin: %1.</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>Dopóki test nie zostanie wykonany, praca z aplikacjami ważenia nie będzie możliwa.</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>Dopóki waga nie jest wypoziomowana, zbieranie i używanie wartości masy do pracy nie będzie możliwe.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>Wkrótce test</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>Termin testu</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Waga niewypoziomowana</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>Waga nie jest wypoziomowana.</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>Przed kontynuacją pracy wypoziomuj wagę.</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>Zachowano poprzednie ustawienia.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>Aby użyć nowej usługi z interfejsem USB, skonfiguruj istniejące urządzenie dla innego interfejsu lub je usuń.</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>Nie zastosowano ustawień</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>Sieć nie przyjęła ustawień Ethernet.</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>Sprawdzenie pliku aktualizacji oprogramowania nie zostało zakończone.</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>Bieżące oprogramowanie</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>Sprawdzanie zakończone</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>Oprogramowanie można zainstalować</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>Instalacja zakończona</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Zainstalowane oprogramowanie</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>Stan instalacji</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>Instalowanie systemu...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>System zainstalowany</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>Instalacja systemu</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>Ładowanie podsystemów...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>Podsystemy załadowane</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>Ładowanie podsystemów</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>Migracja danych</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>Dane zmigrowane</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>Migracja danych</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienie</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> próbek</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> próbka</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>Podłącz urządzenie przez USB.</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Wprowadź</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>Reset hasła wymaga kontaktu z serwisem QUORBEL PRALDE.&lt;br/&gt;&lt;br/&gt;Wprowadź nazwę użytkownika, który potrzebuje nowego hasła.</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Wprowadź</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>Następne logowanie możliwe za %1 s</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>Automatyczne wylogowanie</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>Przywołana masa</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> próbek</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> próbka</translation>
    </message>
</context>
</TS>
