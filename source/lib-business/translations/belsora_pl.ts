<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>UST. WAŻENIA ZWROTNEGO</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>WAŻENIE ZWROTNE</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>WAŻENIE</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>LICZENIE SZTUK</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>RECEPTURA</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>WAŻENIE DYNAMICZNE</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>GĘSTOŚĆ</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>WAŻENIE RÓŻNICOWE</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>WAŻENIE KONTROLNE</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>SUMOWANIE</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>WAŻENIE ZWROTNE</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>WYNIK TESTU CZUŁOŚCI</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>WYNIK TESTU POWTARZAL.</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>WYNIK TESTU MIMOŚROD.</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>WYNIK ADIUST. WEWN.</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>WYNIK ADIUST. ZEWN.</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Wewn. systemowy</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID wagi</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>Nr ser.</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>Oprogr.</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profil ważenia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>Ostatnia adiustacja</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>Ostatnie testy rutyn.</translation>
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
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Zaliczony</translation>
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
        <source>SUMMARY</source>
        <translation>PODSUMOWANIE</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Wewnętrzna</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>Użyj zewn.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślnie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Waga zadiustowana</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Własna</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Przekroczenie granicy</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>Poza gr. ostrz.</translation>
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
        <source>First</source>
        <translation>Pierwszy</translation>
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
        <source>Twiceperyear</source>
        <translation>2 razy w roku</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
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
        <translation>Masa inf.</translation>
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
        <translation>Cel</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>Tol.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>Masa sztuki:</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>Ręczna masa sztuki:</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referencja szt.</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>Ref. średnia</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>Ciecz:</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Woda destylowana</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>Czas pomiaru</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Tryb startu</translation>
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
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>Wart. różnicy</translation>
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
        <source>Result State</source>
        <translation>Stan wyniku</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT legaliz.</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Stan Brevolt</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>Stan tol.</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>Stan poziomu</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>NIE OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Brak poziomu</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Nie zdefiniowano</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Poza</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>w tolerancji (na celu)</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>tolerancja nieokreśl.</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>w tolerancji</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>powyżej tolerancji</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>poniżej tolerancji</translation>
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
        <source>Average</source>
        <translation>Średnia</translation>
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
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>N Total</source>
        <translation>Suma N</translation>
    </message>
    <message>
        <source>T Total</source>
        <translation>Suma T</translation>
    </message>
    <message>
        <source>G Total</source>
        <translation>Suma G</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Gęstość:</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>Masa w powietrzu:</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>Masa w cieczy:</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>Obj. próbki</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>Wynik pośredni</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>PODPIS</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Rzeczyw.</translation>
    </message>
    <message>
        <source>At</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>Anulowano (niepusta)</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>Anulowano (niestab.)</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>Temp. czujnika</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Odważnik łączony</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>Odch. środka</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>Odch.</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>Odch. przed adiust.</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>Odch. po adiust.</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Zewnętrzna</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>Poziom na starcie</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Poziomowanie</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>Nast. kalibr.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Nominalna</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POZYCJA</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>WYNIK</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>Przyczyna anulowania</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>Nr zestawu</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Uruchomienie</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Odch. std.</translation>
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
        <translation>Test przed adiust.</translation>
    </message>
    <message>
        <source>Test as left</source>
        <translation>Test po adiust.</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Wynik testu</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Odważnik testowy</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Wyzwalacz</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID użytkownika</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Klasa odważnika</translation>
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
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niezaliczony</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Przekroczenie granicy</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Zaliczony</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>TEST CZUŁOŚCI - 1 PKT</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>TEST CZUŁOŚCI - 2 PKT</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID użytkownika</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>WYNIK ADIUST. ZEWN.</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>WYNIK ADIUST. WEWN.</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID użytkownika</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>TEST CZUŁOŚCI - 1 PKT</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>TEST CZUŁOŚCI - 2 PKT</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTR</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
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
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>WYN. WEWN. ADIUST. SERW.</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>WYN. ZEWN. ADIUST. SERW.</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>WYNIK ADIUST. SERW.</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>Data serwisu</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Następny serwis</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Serwisant</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>PODWYŻSZENIE WERSJI OPR.</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>OBNIŻENIE WERSJI OPR.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>Czujnik wag.</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Poziomowanie</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Chłodzenie</translation>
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
        <source>Automatic / Adaptive</source>
        <translation>Automat. / adaptacyjnie</translation>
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
        <source>TEST HISTORY</source>
        <translation>HISTORIA TESTÓW</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>HISTORIA ADIUSTACJI</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>DZIENNIK DZIAŁAŃ</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>HISTORIA SERWISU</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>HISTORIA OPROGRAMOWANIA</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>ZMIENIONO PROFIL WAŻENIA</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>UTWORZONO ODW. TESTOWY</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>ZMIENIONO ODW. TESTOWY</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>USUNIĘTO ODW. TESTOWY</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>ZMIENIONO DATĘ I CZAS</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>RESET WAGI</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>ZMIENIONO HASŁO UŻYTK.</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>WŁĄCZONO ZARZ. UŻYTK.</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>WYŁĄCZONO ZARZ. UŻYTK.</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>UTWORZONO UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>ZMIENIONO UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>USUNIĘTO UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>ZMIENIONO GRUPĘ</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>ZMIENIONO ADIUSTACJĘ</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>ZMIENIONO TEST RUTYNOWY</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>WAGA ODBLOKOWANA</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>WAGA ZABLOK. PRZEZ TEST RUTYN.</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>WAGA ZABLOK. PRZEZ ADIUST.</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>WAGA ZABLOK. PRZEZ UŻYT.</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>ADIUST. ŚRODKA POZIOMU</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>WŁĄCZENIE WAGI</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>ZMIENIONO FORMAT DATY/CZASU</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>Ciecz pomocnicza</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>Wartość gęstości cieczy pomocniczej</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>Jednostka gęstości cieczy pomocniczej</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>Stan legalizacji ZRT</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>Bardzo stabilne</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>Bardzo niestabilne</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Czekaj %n minutę</numerusform>
            <numerusform>Czekaj %n minuty</numerusform>
            <numerusform>Czekaj %n minut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PUB_DateTimeFormat_C</name>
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
</TS>
