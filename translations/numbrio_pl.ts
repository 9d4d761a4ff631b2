<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AdultLeave</name>
    <message>
        <source>That PIN is not right.</source>
        <translation>Ten PIN jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The PIN could not be saved in the settings.</source>
        <translation>Nie udało się zapisać PIN-u w ustawieniach.</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Appeal</name>
    <message>
        <source>Numbrio is free. If it helps your child, please support its makers with a voluntary contribution.</source>
        <translation>Numbrio jest bezpłatne. Jeśli pomaga Państwa dziecku, prosimy o wsparcie twórców programu dobrowolną wpłatą.</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>The Numbrio developers</source>
        <translation>Twórcy Numbrio</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Drills a child in the arithmetic tables and keeps a record of the answers.</source>
        <translation>Ćwiczy z dzieckiem tabliczki działań i zapisuje odpowiedzi.</translation>
    </message>
    <message>
        <source>Keep the record of answers in &lt;folder&gt;, on this computer or a USB stick (not in a shared network folder).</source>
        <translation>Przechowuj zapis odpowiedzi w &lt;folder&gt;, na tym komputerze lub na pendrivie (nie w folderze udostępnionym w sieci).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Nieoczekiwany argument: %1</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir wymaga folderu.</translation>
    </message>
    <message>
        <source>--player needs a name.</source>
        <translation>--player wymaga imienia.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 wymaga nazwy pliku.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 podano więcej niż raz.</translation>
    </message>
    <message>
        <source>Numbrio knows no folder for the record here; name one with --data-dir.</source>
        <translation>Numbrio nie zna tu folderu na zapis; podaj go opcją --data-dir.</translation>
    </message>
    <message>
        <source>--report and --export-csv name the same file.</source>
        <translation>--report i --export-csv wskazują ten sam plik.</translation>
    </message>
    <message>
        <source>Join the class that shares through &lt;folder&gt; (a school share, a synced folder or a USB stick) at start, unless this record is in a class already. It only joins a class that a teacher started there.</source>
        <translation>Przy starcie dołącz do klasy, która udostępnia przez &lt;folder&gt; (udział szkolny, folder synchronizowany lub pendrive), chyba że ten zapis należy już do klasy. Dołącza tylko do klasy utworzonej tam przez nauczyciela.</translation>
    </message>
    <message>
        <source>--class-folder needs a folder.</source>
        <translation>--class-folder wymaga folderu.</translation>
    </message>
    <message>
        <source>%1 and %2 name the same file.</source>
        <translation>%1 i %2 wskazują ten sam plik.</translation>
    </message>
    <message>
        <source>--class-folder goes with the window, not with --report or --export-csv.</source>
        <translation>--class-folder działa z oknem, nie z --report ani --export-csv.</translation>
    </message>
    <message>
        <source>--class goes with --export-csv or --export-facts-csv.</source>
        <translation>--class idzie w parze z --export-csv lub --export-facts-csv.</translation>
    </message>
    <message>
        <source>--class writes every child of the class; leave out --player.</source>
        <translation>--class zapisuje każde dziecko klasy; pomiń --player.</translation>
    </message>
    <message>
        <source>--player goes with --report, --export-csv or --export-facts-csv.</source>
        <translation>--player idzie w parze z --report, --export-csv lub --export-facts-csv.</translation>
    </message>
</context>
<context>
    <name>FrmStartDivide</name>
    <message>
        <source>Choose the numbers to use</source>
        <translation>Wybierz liczby</translation>
    </message>
    <message>
        <source>1st - 3rd Grade</source>
        <translation>Klasy 1 - 3</translation>
    </message>
    <message>
        <source>4th - 6th Grade</source>
        <translation>Klasy 4 - 6</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>it is neither a file nor a pipe</source>
        <translation>to nie jest ani plik, ani potok</translation>
    </message>
    <message>
        <source>%1 is the record of answers or one of its files: write to another file.</source>
        <translation>%1 to zapis odpowiedzi lub jeden z jego plików: zapisz do innego pliku.</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Adult PIN</source>
        <translation>PIN dorosłego</translation>
    </message>
    <message>
        <source>This is for an adult. Type the PIN to go on.</source>
        <translation>To jest dla dorosłego. Wpisz PIN, aby kontynuować.</translation>
    </message>
    <message>
        <source>&amp;PIN:</source>
        <translation>&amp;PIN:</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Choose a PIN of 4 to 8 digits. Adding, renaming and removing players and changing their settings will ask for it.</source>
        <translation>Wybierz PIN z 4–8 cyfr. Będzie potrzebny do dodawania, zmiany nazwy i usuwania graczy oraz zmiany ich ustawień.</translation>
    </message>
    <message>
        <source>&amp;New PIN:</source>
        <translation>&amp;Nowy PIN:</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nowy PIN</translation>
    </message>
    <message>
        <source>Re&amp;peat it:</source>
        <translation>&amp;Powtórz go:</translation>
    </message>
    <message>
        <source>Repeat the new PIN</source>
        <translation>Powtórz nowy PIN</translation>
    </message>
    <message>
        <source>&amp;Remove the PIN</source>
        <translation>&amp;Usuń PIN</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>PIN ma od 4 do 8 cyfr.</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>Oba PIN-y nie są takie same.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>Numbrio could not read its record of answers, so it has started a new one. The old file has been kept, unchanged, as:
%1</source>
        <translation>Numbrio nie mógł odczytać zapisu odpowiedzi, więc zaczął nowy. Stary plik został zachowany bez zmian jako:
%1</translation>
    </message>
    <message>
        <source>The record of answers in %1 was written by a newer version of Numbrio, so this version leaves it as it is. The drills work as always, but answers are not kept until Numbrio is updated.</source>
        <translation>Zapis odpowiedzi w %1 został utworzony przez nowszą wersję Numbrio, więc ta wersja go nie zmienia. Ćwiczenia działają jak zwykle, ale odpowiedzi nie są zapisywane, dopóki Numbrio nie zostanie zaktualizowany.</translation>
    </message>
    <message>
        <source>Numbrio cannot save answers in %1: the folder cannot be written, the disk is full, or another program is holding the file. The drills work as always, but answers are not kept until Numbrio is started again. What was saved before is safe.</source>
        <translation>Numbrio nie może zapisać odpowiedzi w %1: folder jest tylko do odczytu, dysk jest pełny albo inny program blokuje plik. Ćwiczenia działają jak zwykle, ale odpowiedzi nie są zapisywane aż do ponownego uruchomienia Numbrio. To, co zapisano wcześniej, jest bezpieczne.</translation>
    </message>
    <message>
        <source>The file %1 is not a Numbrio record of answers: another program may have put it there. Numbrio has not changed it; it has been kept, unchanged, as:
%2
and a new record has been started.</source>
        <translation>Plik %1 nie jest zapisem odpowiedzi Numbrio: być może umieścił go tam inny program. Numbrio go nie zmienił; został zachowany bez zmian jako:
%2
i rozpoczęto nowy zapis.</translation>
    </message>
    <message>
        <source>Another program is holding the record of answers in %1, so Numbrio cannot save answers in it. The drills work as always, but answers are not kept until Numbrio is started again. What was saved before is safe.</source>
        <translation>Inny program blokuje zapis odpowiedzi w %1, więc Numbrio nie może w nim zapisywać odpowiedzi. Ćwiczenia działają jak zwykle, ale odpowiedzi nie są zapisywane aż do ponownego uruchomienia Numbrio. To, co zapisano wcześniej, jest bezpieczne.</translation>
    </message>
    <message>
        <source>Numbrio could not read its record of answers in %1. What could not be read is not shown; the file is left as it is.</source>
        <translation>Numbrio nie mógł odczytać zapisu odpowiedzi w %1. To, czego nie udało się odczytać, nie jest pokazywane; plik pozostaje bez zmian.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>The record has no player yet.</source>
        <translation>Nie ma jeszcze żadnego gracza.</translation>
    </message>
    <message>
        <source>Name a player with --player; the record has: %1</source>
        <translation>Podaj gracza opcją --player; są: %1</translation>
    </message>
    <message>
        <source>No player named &quot;%1&quot;; the record has: %2</source>
        <translation>Żaden gracz nie nazywa się „%1”; są: %2</translation>
    </message>
    <message>
        <source>Write a player&apos;s progress report, an HTML page, to &lt;file&gt; and exit.</source>
        <translation>Zapisać raport postępów gracza, stronę HTML, do &lt;file&gt; i zakończyć.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Write every answer of a player, as CSV, to &lt;file&gt; and exit.</source>
        <translation>Zapisać wszystkie odpowiedzi gracza, jako CSV, do &lt;file&gt; i zakończyć.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>imię</translation>
    </message>
    <message>
        <source>Numbrio has no record of any player here: there is no %1.</source>
        <translation>Numbrio nie ma tu zapisu żadnego gracza: nie ma pliku %1.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Numbrio; update Numbrio to read it. The file is left as it is.</source>
        <translation>%1 został utworzony przez nowszą wersję Numbrio; zaktualizuj Numbrio, aby go odczytać. Plik pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>%1 is damaged: Numbrio cannot read it.</source>
        <translation>%1 jest uszkodzony: Numbrio nie może go odczytać.</translation>
    </message>
    <message>
        <source>%1 is not a Numbrio record.</source>
        <translation>%1 nie jest zapisem Numbrio.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it. Try again in a moment.</source>
        <translation>%1 jest zajęty: trzyma go inny program. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Nie można odczytać %1.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Write the report of the class this record belongs to, an HTML page, to &lt;file&gt; and exit.</source>
        <translation>Zapisz raport klasy, do której należy ten zapis, jako stronę HTML w &lt;plik&gt; i zakończ.</translation>
    </message>
    <message>
        <source>%1 belongs to no class: it has no class report or class CSV.</source>
        <translation>%1 nie należy do żadnej klasy: nie ma raportu ani CSV klasy.</translation>
    </message>
    <message>
        <source>Write where a player stands with each fact asked, as CSV, to &lt;file&gt; and exit.</source>
        <translation>Zapisz stan gracza przy każdym zadanym działaniu jako CSV w &lt;plik&gt; i zakończ.</translation>
    </message>
    <message>
        <source>With --export-csv or --export-facts-csv: write every child of the class, each line led by the child&apos;s name and UUID.</source>
        <translation>Z --export-csv lub --export-facts-csv: zapisz każde dziecko klasy, każdy wiersz zaczyna się od imienia i UUID dziecka.</translation>
    </message>
    <message>
        <source>With --report or --class-report: the drills of the last &lt;weeks&gt; weeks (4 unless told).</source>
        <translation>Z --report lub --class-report: ćwiczenia z ostatnich &lt;tygodnie&gt; tygodni (domyślnie 4).</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>tygodnie</translation>
    </message>
    <message>
        <source>With --report or --class-report: every drill of the record.</source>
        <translation>Z --report lub --class-report: każde ćwiczenie zapisu.</translation>
    </message>
    <message>
        <source>The player of --report, --export-csv and --export-facts-csv; needed when there are several.</source>
        <translation>Gracz dla --report, --export-csv i --export-facts-csv; potrzebny, gdy jest ich kilku.</translation>
    </message>
    <message>
        <source>--weeks and --all go with --report or --class-report.</source>
        <translation>--weeks i --all idą w parze z --report lub --class-report.</translation>
    </message>
    <message>
        <source>Give --weeks or --all, not both.</source>
        <translation>--weeks albo --all, nie oba.</translation>
    </message>
    <message>
        <source>--weeks needs a whole number of weeks from 1, not &quot;%1&quot;.</source>
        <translation>--weeks wymaga całkowitej liczby tygodni od 1, a nie „%1”.</translation>
    </message>
</context>
<context>
    <name>SetupForm</name>
    <message>
        <source>Tables set for %1: %2. The numbers chosen do not go that far. Choose larger numbers, or change the tables in Progress.</source>
        <translation>Tabliczki wybrane dla %1: %2. Wybrane liczby nie sięgają tak daleko. Wybierz większe liczby albo zmień tabliczki w Postępach.</translation>
    </message>
    <message>
        <source>Tables set for %1: %2. No numbers of this drill go that far. Change the tables in Progress.</source>
        <translation>Tabliczki wybrane dla %1: %2. Żadne liczby tego ćwiczenia nie sięgają tak daleko. Zmień tabliczki w Postępach.</translation>
    </message>
</context>
<context>
    <name>SummaryView</name>
    <message>
        <source>The last two weeks</source>
        <comment>the summary above Progress, named for a screen reader</comment>
        <translation>Ostatnie dwa tygodnie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a day of the calendar strip: %1 the date, %2 the time practised, &quot;25 minutes&quot;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not practised</source>
        <comment>a day of the calendar strip: %1 the date</comment>
        <translation>%1: bez ćwiczeń</translation>
    </message>
    <message numerus="yes">
        <source>Practised on %n of the last 14 days: %1</source>
        <comment>the calendar strip read aloud: %1 the days, &quot;Monday, 1 December 2026; Tuesday, 2 December 2026&quot;</comment>
        <translation>
            <numerusform>Ćwiczenia w %n z ostatnich 14 dni: %1</numerusform>
            <numerusform>Ćwiczenia w %n z ostatnich 14 dni: %1</numerusform>
            <numerusform>Ćwiczenia w %n z ostatnich 14 dni: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TablePicker</name>
    <message>
        <source>Tables practised</source>
        <translation>Ćwiczone tabliczki</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tabliczka %1</translation>
    </message>
    <message>
        <source>A&amp;ll tables</source>
        <translation>&amp;Wszystkie tabliczki</translation>
    </message>
    <message>
        <source>None ticked: all tables are practised. Tick tables to practise only those.</source>
        <translation>Nic nie zaznaczono: ćwiczone są wszystkie tabliczki. Zaznacz tabliczki, aby ćwiczyć tylko je.</translation>
    </message>
    <message>
        <source>Only the ticked tables are drilled and reviewed, each fact both ways round. None ticked: all tables.</source>
        <translation>Ćwiczone i powtarzane są tylko zaznaczone tabliczki, każde działanie w obie strony. Nic nie zaznaczono: wszystkie tabliczki.</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>You need to enter a number!</source>
        <comment>warning: the answer is empty or not a number</comment>
        <translation>Musisz wpisać liczbę!</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <comment>warning: the answer is wrong</comment>
        <translation>Spróbuj jeszcze raz!</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>a time: &quot;1 minute&quot;, &quot;2 minutes&quot;</comment>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>a time: &quot;1 second&quot;, &quot;2 seconds&quot;</comment>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n extra try(s)</source>
        <comment>the wrong answers of a drill: &quot;1 extra try&quot;, &quot;2 extra tries&quot;</comment>
        <translation>
            <numerusform>%n dodatkowa próba</numerusform>
            <numerusform>%n dodatkowe próby</numerusform>
            <numerusform>%n dodatkowych prób</numerusform>
        </translation>
    </message>
    <message>
        <source>It took you %1 and %2
and %3
to complete your Numbrio.</source>
        <comment>the results screen, three lines: %1 &quot;2 minutes&quot;, %2 &quot;5 seconds&quot;, %3 &quot;1 extra try&quot;</comment>
        <translation>Twój czas: %1 i %2.
Do tego %3.
Numbrio ukończone!</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the clock, read to a blind child: %1 &quot;1 minute&quot;, %2 &quot;15 seconds&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <comment>a question read aloud: 5 + 1</comment>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <comment>a question read aloud: 9 - 2</comment>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <comment>a question read aloud: 7 X 8</comment>
        <translation>%1 razy %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <comment>a question read aloud: 12 / 3</comment>
        <translation>%1 podzielić przez %2</translation>
    </message>
    <message>
        <source>Numbers 1 - 5</source>
        <comment>a level: the tables up to 5</comment>
        <translation>Liczby 1 - 5</translation>
    </message>
    <message>
        <source>Numbers 1 - 10</source>
        <comment>a level: the tables up to 10</comment>
        <translation>Liczby 1 - 10</translation>
    </message>
    <message>
        <source>Numbers 1- 12</source>
        <comment>a level: the tables up to 12 (the English lacks a blank)</comment>
        <translation>Liczby 1 - 12</translation>
    </message>
    <message>
        <source>Numbers 1 - 20</source>
        <comment>a level: the tables up to 20</comment>
        <translation>Liczby 1 - 20</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>the last line under a list of missed facts such as &quot;7 X 8 = 56&quot;, counting the ones not listed (always 2 or more); also read aloud at the end of the list</comment>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <comment>a missed fact with its answer, read aloud: %1 &quot;7 times 8&quot;, %2 &quot;56&quot;</comment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the missed facts read aloud as one sentence: %1 the facts so far, %2 the next one</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the end of the missed facts read aloud: %1 the facts so far, %2 &quot;and 3 more&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>fluent</source>
        <comment>a fact&apos;s standing: answered right at once, quickly, lately</comment>
        <translation>opanowane</translation>
    </message>
    <message>
        <source>slow</source>
        <comment>a fact&apos;s standing: right, but not yet quick</comment>
        <translation>wolne</translation>
    </message>
    <message>
        <source>missed</source>
        <comment>a fact&apos;s standing: wrong at its latest try</comment>
        <translation>błędne</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <comment>a fact&apos;s standing: never asked</comment>
        <translation>jeszcze nie zadane</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cell of the progress grid read aloud: %1 &quot;7 times 8&quot;, %2 its standing &quot;fluent&quot;</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n fluent</source>
        <comment>above the grid: how many facts are fluent</comment>
        <translation>
            <numerusform>%n opanowane</numerusform>
            <numerusform>%n opanowane</numerusform>
            <numerusform>%n opanowanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slow</source>
        <comment>above the grid: how many facts are slow</comment>
        <translation>
            <numerusform>%n wolne</numerusform>
            <numerusform>%n wolne</numerusform>
            <numerusform>%n wolnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <comment>above the grid: how many facts are missed</comment>
        <translation>
            <numerusform>%n błędne</numerusform>
            <numerusform>%n błędne</numerusform>
            <numerusform>%n błędnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not yet asked</source>
        <comment>above the grid: how many facts were never asked</comment>
        <translation>
            <numerusform>%n jeszcze nie zadane</numerusform>
            <numerusform>%n jeszcze nie zadane</numerusform>
            <numerusform>%n jeszcze nie zadanych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <comment>above the grid: %1 &quot;3 fluent&quot;, %2 &quot;1 slow&quot;, %3 &quot;2 missed&quot;, %4 &quot;94 not yet asked&quot;</comment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Addition</source>
        <comment>a table in the drills list</comment>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <comment>a table in the drills list</comment>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <comment>a table in the drills list</comment>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Division</source>
        <comment>a table in the drills list</comment>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the numbers of a drill: %1 its top number</comment>
        <translation>do %1</translation>
    </message>
    <message>
        <source>in order</source>
        <comment>the order of a drill&apos;s questions</comment>
        <translation>po kolei</translation>
    </message>
    <message>
        <source>random</source>
        <comment>the order of a drill&apos;s questions</comment>
        <translation>losowo</translation>
    </message>
    <message>
        <source>practice</source>
        <comment>a note in the drills list: a round of missed facts</comment>
        <translation>ćwiczenie</translation>
    </message>
    <message>
        <source>review</source>
        <comment>a note in the drills list: a review round</comment>
        <translation>powtórka</translation>
    </message>
    <message>
        <source>left early</source>
        <comment>a note in the drills list: the child pressed Exit</comment>
        <translation>przerwane</translation>
    </message>
    <message>
        <source>First time %1, best %2, latest %3.</source>
        <comment>the chart of drill times in words: %1, %2, %3 times such as &quot;2:05&quot;</comment>
        <translation>Pierwszy czas %1, najlepszy %2, ostatni %3.</translation>
    </message>
    <message>
        <source>No finished drill of this table yet.</source>
        <comment>the chart of drill times, empty</comment>
        <translation>Jeszcze żadne ćwiczenie z tego działania nie zostało ukończone.</translation>
    </message>
    <message>
        <source>Numbrio: %1&apos;s progress</source>
        <comment>the saved report&apos;s title: %1 the player&apos;s name</comment>
        <translation>Numbrio: postępy – %1</translation>
    </message>
    <message>
        <source>Written %1</source>
        <comment>the saved report: %1 the date and time it was saved</comment>
        <translation>Utworzono %1</translation>
    </message>
    <message>
        <source>Drills</source>
        <comment>the saved report: heading of the drills</comment>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>No drills yet.</source>
        <comment>the saved report, without drills</comment>
        <translation>Jeszcze nie ma ćwiczeń.</translation>
    </message>
    <message>
        <source>%1 up to %2: drill times</source>
        <comment>the saved report: heading of a chart, %1 &quot;Multiplication&quot;, %2 &quot;12&quot;</comment>
        <translation>%1 do %2: czasy</translation>
    </message>
    <message numerus="yes">
        <source>%n drill(s)</source>
        <comment>how many drills a player has: &quot;1 drill&quot;, &quot;2 drills&quot;</comment>
        <translation>
            <numerusform>%n ćwiczenie</numerusform>
            <numerusform>%n ćwiczenia</numerusform>
            <numerusform>%n ćwiczeń</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <comment>above the grid: how many facts are due for review today</comment>
        <translation>
            <numerusform>%n do powtórki dziś</numerusform>
            <numerusform>%n do powtórki dziś</numerusform>
            <numerusform>%n do powtórki dziś</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>above the grid: %1 &quot;3 fluent, 1 slow, 2 missed, 94 not yet asked&quot;, %2 &quot;4 due today&quot;</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1, due today</source>
        <comment>a cell of the progress grid due for review, read aloud: %1 &quot;7 times 8: slow&quot;</comment>
        <translation>%1, do powtórki dziś</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>the legend of the grid: the mark of a fact due for review today</comment>
        <translation>do powtórki dziś</translation>
    </message>
    <message numerus="yes">
        <source>Welcome back! Today&apos;s review: %n fact(s).</source>
        <comment>the greeting at start when facts are due for review: &quot;Welcome back! Today&apos;s review: 10 facts.&quot; (10 at most)</comment>
        <translation>
            <numerusform>Witaj z powrotem! Dzisiejsza powtórka: %n działanie.</numerusform>
            <numerusform>Witaj z powrotem! Dzisiejsza powtórka: %n działania.</numerusform>
            <numerusform>Witaj z powrotem! Dzisiejsza powtórka: %n działań.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, comes back on %2</source>
        <comment>a cell of the progress grid, read aloud and as its tooltip: %1 &quot;7 times 8: fluent&quot;, %2 the date it is asked again in a review</comment>
        <translation>%1, wraca %2</translation>
    </message>
    <message>
        <source>%1, not set</source>
        <comment>a cell of the progress grid whose tables are not set for the child, read aloud: %1 &quot;7 times 8: fluent&quot;</comment>
        <translation>%1, nie wybrano</translation>
    </message>
    <message numerus="yes">
        <source>Due for review today: %n fact(s) in all.</source>
        <comment>for the adult in Progress: the facts of every operation due today</comment>
        <translation>
            <numerusform>Do powtórki dziś: łącznie %n działanie.</numerusform>
            <numerusform>Do powtórki dziś: łącznie %n działania.</numerusform>
            <numerusform>Do powtórki dziś: łącznie %n działań.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>the drill screen during a review: how many facts are left to do</comment>
        <translation>
            <numerusform>jeszcze %n</numerusform>
            <numerusform>jeszcze %n</numerusform>
            <numerusform>jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>New: %1 came quick and clean</source>
        <comment>beneath the results: facts that became fluent in this drill, %1 &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>Nowość: %1 – szybko i bez błędów</translation>
    </message>
    <message>
        <source>Review done! %1 came back quick and clean.</source>
        <comment>beneath the results of a review: %1 the facts answered at once and quickly, &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>Powtórka zrobiona! %1 – szybko i bez błędów.</translation>
    </message>
    <message>
        <source>Review done! Well tried: these facts come back tomorrow.</source>
        <comment>beneath the results of a review in which no fact was answered at once and quickly</comment>
        <translation>Powtórka zrobiona! Dobra próba: te działania wrócą jutro.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the end of a list of facts: &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of facts: %1 the list so far, %2 the next fact</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>the end of a long list of facts: &quot;7 × 8, 6 × 9, 3 + 4 and 5 more&quot;</comment>
        <translation>
            <numerusform>%n inne</numerusform>
            <numerusform>%n inne</numerusform>
            <numerusform>%n innych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kept after a rest of two weeks or more: %1 of %n fluent fact(s) re-checked stayed fluent.</source>
        <comment>for the adult: fluent facts asked again after resting 14 days or more, %1 how many of them were still fluent</comment>
        <translation>
            <numerusform>Sprawdzone ponownie po przerwie dwóch tygodni lub dłuższej: %n opanowane działanie; nadal opanowane: %1.</numerusform>
            <numerusform>Sprawdzone ponownie po przerwie dwóch tygodni lub dłuższej: %n opanowane działania; nadal opanowane: %1.</numerusform>
            <numerusform>Sprawdzone ponownie po przerwie dwóch tygodni lub dłuższej: %n opanowanych działań; nadal opanowane: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No fluent fact has been re-checked after a rest of two weeks yet.</source>
        <comment>for the adult: no fluent fact has been asked again after resting 14 days or more</comment>
        <translation>Żadne opanowane działanie nie zostało jeszcze sprawdzone po dwóch tygodniach przerwy.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in %1.</source>
        <comment>the adult&apos;s PIN was typed wrong five times: %1 the time left, &quot;1 minute&quot; or &quot;40 seconds&quot;</comment>
        <translation>Zbyt wiele błędnych PIN-ów. Spróbuj ponownie za %1.</translation>
    </message>
    <message>
        <source>%1 plus table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of addition, %1 the table &quot;7&quot;</comment>
        <translation>tabliczka dodawania przez %1</translation>
    </message>
    <message>
        <source>%1 minus table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of subtraction, %1 the table &quot;7&quot;</comment>
        <translation>tabliczka odejmowania %1</translation>
    </message>
    <message>
        <source>%1 times table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of multiplication, %1 the table &quot;7&quot;</comment>
        <translation>tabliczka mnożenia przez %1</translation>
    </message>
    <message>
        <source>%1 division table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of division, %1 the table &quot;7&quot;</comment>
        <translation>tabliczka dzielenia przez %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: %3 of %n fluent</source>
        <comment>a cell of the class&apos;s heat map read aloud: %1 the child, %2 &quot;7 times table&quot;, %3 how many of the table&apos;s %n facts are fluent</comment>
        <translation>
            <numerusform>%1, %2: %3 z %n opanowanego</numerusform>
            <numerusform>%1, %2: %3 z %n opanowanych</numerusform>
            <numerusform>%1, %2: %3 z %n opanowanych</numerusform>
        </translation>
    </message>
    <message>
        <source>Child</source>
        <comment>the class&apos;s heat map: heading of the children&apos;s names</comment>
        <translation>Dziecko</translation>
    </message>
    <message>
        <source>Last practised</source>
        <comment>the class&apos;s heat map: heading of the day each child last practised</comment>
        <translation>Ostatnie ćwiczenie</translation>
    </message>
    <message>
        <source>This week</source>
        <comment>the class&apos;s heat map: heading of the time each child practised this week</comment>
        <translation>W tym tygodniu</translation>
    </message>
    <message>
        <source>never</source>
        <comment>the class&apos;s heat map: the day a child last practised, for a child with no drill</comment>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>%1, last practised: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 the day or &quot;never&quot;</comment>
        <translation>%1, ostatnie ćwiczenie: %2</translation>
    </message>
    <message>
        <source>%1, this week: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 the time practised this week, &quot;25 minutes&quot;</comment>
        <translation>%1, w tym tygodniu: %2</translation>
    </message>
    <message>
        <source>Numbrio: the class&apos;s progress</source>
        <comment>the class report&apos;s title</comment>
        <translation>Numbrio: postępy klasy</translation>
    </message>
    <message>
        <source>Share of each table&apos;s facts that are fluent:</source>
        <comment>the legend of the class&apos;s heat map, before its colours</comment>
        <translation>Odsetek opanowanych działań każdej tabliczki:</translation>
    </message>
    <message>
        <source>%1–%2 %</source>
        <comment>a colour of the class&apos;s heat map: a share of a table&apos;s facts from %1 to %2 per cent</comment>
        <translation>%1–%2%</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a colour of the class&apos;s heat map: a share of a table&apos;s facts, %1 per cent</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Times tables check</source>
        <comment>a times tables check in the drills list, in place of its table</comment>
        <translation>Test tabliczki mnożenia</translation>
    </message>
    <message>
        <source>Times tables check scores</source>
        <comment>the heading of the chart of times tables check scores</comment>
        <translation>Wyniki testu tabliczki mnożenia</translation>
    </message>
    <message>
        <source>Questions right</source>
        <comment>the side of the chart of times tables check scores</comment>
        <translation>Dobre odpowiedzi</translation>
    </message>
    <message>
        <source>Day of the check</source>
        <comment>the bottom of the chart of times tables check scores</comment>
        <translation>Dzień testu</translation>
    </message>
    <message>
        <source>%1 out of %2 on %3</source>
        <comment>a times tables check&apos;s score in words: %1 questions right, %2 asked, %3 the day, &quot;3 March&quot;</comment>
        <translation>%1 z %2 dnia %3</translation>
    </message>
    <message>
        <source>Times tables check: %1</source>
        <comment>the check&apos;s scores in words, read aloud and in the report: %1 the latest scores, newest first, &quot;21 out of 25 on 3 March, 18 out of 25 on 24 February&quot;</comment>
        <translation>Test tabliczki mnożenia: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>the saved report: the days it covers, %1 the first and %2 the last date</comment>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>the saved report: the head of every printed page, %1 the player&apos;s name, %2 &quot;1/11/2026 to 28/11/2026&quot;</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <comment>the saved report: one day of drills, %1 the date, %2 &quot;3 drills&quot;, %3 &quot;12 minutes&quot;, %4 the tables drilled, &quot;Multiplication and Division&quot;</comment>
        <translation>%1: %2, %3; %4</translation>
    </message>
    <message>
        <source>No drills from %1 to %2.</source>
        <comment>the saved report: no drill in the days it covers</comment>
        <translation>Brak ćwiczeń od %1 do %2.</translation>
    </message>
    <message>
        <source>No table was practised in these weeks, so no grid is shown.</source>
        <comment>the saved report: no drill in the days it covers, so no fact grid</comment>
        <translation>W tych tygodniach nie ćwiczono żadnej tabliczki, więc nie ma siatki.</translation>
    </message>
    <message>
        <source>How to read it: the row is the number taken away, the column the answer. Row 5, column 7: 12 − 5 = 7.</source>
        <comment>the saved report: beside the subtraction grid</comment>
        <translation>Jak to czytać: wiersz to odejmowana liczba, kolumna to wynik. Wiersz 5, kolumna 7: 12 − 5 = 7.</translation>
    </message>
    <message>
        <source>How to read it: the row is the number divided by, the column the answer. Row 4, column 5: 20 ÷ 4 = 5.</source>
        <comment>the saved report: beside the division grid</comment>
        <translation>Jak to czytać: wiersz to dzielnik, kolumna to wynik. Wiersz 4, kolumna 5: 20 ÷ 4 = 5.</translation>
    </message>
    <message>
        <source>All on %1, so there is no chart yet. %2</source>
        <comment>the saved report: the drills of a chart fell on one day, %1 the date, %2 &quot;First time 3:05, best 2:10, latest 2:20.&quot;</comment>
        <translation>Wszystko dnia %1, więc nie ma jeszcze wykresu. %2</translation>
    </message>
    <message>
        <source>Time of the drill (minutes:seconds)</source>
        <comment>the saved report: the upright axis of a chart of drill times</comment>
        <translation>Czas ćwiczenia (minuty:sekundy)</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>the saved report: the axis of a chart along the days</comment>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>No fluent fact was re-checked after a rest of two weeks or more in these weeks.</source>
        <comment>the saved report: no fact asked again after a long rest in the days it covers</comment>
        <translation>W tych tygodniach żadne opanowane działanie nie zostało sprawdzone ponownie po przerwie dwóch tygodni lub dłuższej.</translation>
    </message>
    <message>
        <source>Latest check</source>
        <comment>the heading of each child&apos;s latest times tables check score</comment>
        <translation>Ostatni test</translation>
    </message>
    <message>
        <source>none yet</source>
        <comment>a child who has not done a times tables check</comment>
        <translation>jeszcze brak</translation>
    </message>
    <message>
        <source>%1, latest times tables check: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 &quot;21 out of 25 on 3 March&quot; or &quot;none yet&quot;</comment>
        <translation>%1, ostatni test tabliczki mnożenia: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <comment>the times tables check, read aloud when the child asks: the time left for the question</comment>
        <translation>
            <numerusform>została %n sekunda</numerusform>
            <numerusform>zostały %n sekundy</numerusform>
            <numerusform>zostało %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>a time: &quot;1 hour&quot;, &quot;2 hours&quot;</comment>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a time practised: %1 &quot;2 hours&quot;, %2 &quot;5 minutes&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Practised on %n of the last 14 days, %1 in all.</source>
        <comment>the summary above Progress: %n the days practised of the last 14, %1 the time practised in them, &quot;2 hours 5 minutes&quot;</comment>
        <translation>
            <numerusform>Ćwiczenia w %n z ostatnich 14 dni, łącznie %1.</numerusform>
            <numerusform>Ćwiczenia w %n z ostatnich 14 dni, łącznie %1.</numerusform>
            <numerusform>Ćwiczenia w %n z ostatnich 14 dni, łącznie %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not practised in the last 14 days.</source>
        <comment>the summary above Progress: no drill in 14 days</comment>
        <translation>Bez ćwiczeń w ostatnich 14 dniach.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n fluent (%2 two weeks ago)</source>
        <comment>the summary above Progress: %1 &quot;Multiplication&quot;, %n its fluent facts now, %2 how many were fluent 14 days ago</comment>
        <translation>
            <numerusform>%1: %n opanowane (%2 dwa tygodnie temu)</numerusform>
            <numerusform>%1: %n opanowane (%2 dwa tygodnie temu)</numerusform>
            <numerusform>%1: %n opanowanych (%2 dwa tygodnie temu)</numerusform>
        </translation>
    </message>
    <message>
        <source>Next to practise: %1</source>
        <comment>the summary above Progress: %1 the facts that would help most, &quot;7 × 8, 6 × 7 and 9 × 4&quot;</comment>
        <translation>Do ćwiczenia teraz: %1</translation>
    </message>
    <message>
        <source>Next to practise: nothing missed, slow or due just now.</source>
        <comment>the summary above Progress, when no fact needs practice</comment>
        <translation>Do ćwiczenia teraz: na razie nic błędnego, wolnego ani do powtórki.</translation>
    </message>
    <message>
        <source>Fluent: right at the first try, on their own, within %1, in 2 of their last 3 tries.</source>
        <comment>a standing explained in words: %1 the child&apos;s time for a fluent answer, &quot;6 seconds&quot;</comment>
        <translation>Opanowane: dobrze za pierwszym razem, bez pomocy, w ciągu %1, w 2 z 3 ostatnich prób.</translation>
    </message>
    <message>
        <source>Slow: right at the first try last time, but not yet quick and on their own in 2 of their last 3 tries.</source>
        <comment>a standing explained in words</comment>
        <translation>Wolne: ostatnio dobrze za pierwszym razem, ale jeszcze nie szybko i bez pomocy w 2 z 3 ostatnich prób.</translation>
    </message>
    <message>
        <source>Missed: the last try was wrong or not finished.</source>
        <comment>a standing explained in words</comment>
        <translation>Błędne: ostatnia próba była zła lub niedokończona.</translation>
    </message>
    <message>
        <source>Not yet asked: no drill has asked it so far.</source>
        <comment>a standing explained in words</comment>
        <translation>Jeszcze nie zadane: żadne ćwiczenie jeszcze o nie nie pytało.</translation>
    </message>
    <message>
        <source>Due (%1): comes back in a review today.</source>
        <comment>a mark explained in words: %1 the mark of a fact due for review, an arrow coming round</comment>
        <translation>Do powtórki (%1): wraca dziś w powtórce.</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <comment>a times tables check&apos;s score on the chart of scores: %1 questions right, %2 questions asked</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <comment>a note in the drills list: a times tables check&apos;s score, %1 questions right, %2 questions asked</comment>
        <translation>%1 z %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>This program is designed to help your child learn  their Numbrio through rote memorization.   The program will time them so they can see how long it took them to complete all the math problems.  The faster they can do them, the better they know their math.</source>
        <translation>Ten program pomaga dziecku nauczyć się z Numbrio na pamięć dodawania, odejmowania, mnożenia i dzielenia. Program mierzy czas, więc dziecko widzi, ile czasu zajęło mu rozwiązanie wszystkich zadań. Im szybciej je rozwiązuje, tym lepiej zna matematykę.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info o &amp;systemie...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są teraz niedostępne</translation>
    </message>
</context>
<context>
    <name>frmCheck</name>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Practise These</source>
        <translation>Poćwicz je</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>Practice %1 of %2</source>
        <translation>Próba %1 z %2</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pytanie %1 z %2</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Próba</translation>
    </message>
    <message>
        <source>The check begins</source>
        <translation>Test się zaczyna</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Bez limitu czasu</translation>
    </message>
    <message>
        <source>Between questions</source>
        <translation>Między pytaniami</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation>Czy chcesz teraz zakończyć?</translation>
    </message>
    <message>
        <source>Times Tables Check</source>
        <translation>Test tabliczki mnożenia</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>Choose a Table</source>
        <translation>Wybierz działanie</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>You need to choose
Addition, Subtraction, Multiplication or Division.</source>
        <translation>Musisz wybrać
dodawanie, odejmowanie, mnożenie lub dzielenie.</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Postępy</translation>
    </message>
</context>
<context>
    <name>frmClass</name>
    <message>
        <source>could not be read (half copied, or damaged)</source>
        <translation>nie da się odczytać (skopiowany do połowy lub uszkodzony)</translation>
    </message>
    <message>
        <source>written by a newer Numbrio</source>
        <translation>zapisany przez nowszy Numbrio</translation>
    </message>
    <message>
        <source>a class list from a computer that may not change it</source>
        <translation>lista klasy z komputera, który nie może jej zmieniać</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>This computer has joined the class in this folder. It shares its answers with the class from now on.</source>
        <translation>Ten komputer dołączył do klasy w tym folderze. Od teraz udostępnia klasie swoje odpowiedzi.</translation>
    </message>
    <message>
        <source>A class was started in this folder, and this computer is its teacher&apos;s computer: the children on it are the class. Give the folder to the other computers of the class to join.</source>
        <translation>W tym folderze utworzono klasę, a ten komputer jest komputerem nauczyciela: dzieci na nim to klasa. Przekaż folder pozostałym komputerom klasy, aby dołączyły.</translation>
    </message>
    <message>
        <source>The folder could not be read or written. Check that this computer can reach it, then try again.</source>
        <translation>Nie udało się odczytać ani zapisać folderu. Sprawdź, czy ten komputer ma do niego dostęp, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>This computer is in another class. Leave that class first.</source>
        <translation>Ten komputer należy do innej klasy. Najpierw opuść tamtą klasę.</translation>
    </message>
    <message>
        <source>Numbrio cannot write its record on this computer, so it cannot join a class.</source>
        <translation>Numbrio nie może zapisywać swojego zapisu na tym komputerze, więc nie może dołączyć do klasy.</translation>
    </message>
    <message>
        <source>The class folder could not be reached. Answers are kept on this computer and shared when it can be reached again.</source>
        <translation>Nie udało się dotrzeć do folderu klasy. Odpowiedzi zostają na tym komputerze i zostaną udostępnione, gdy folder znów będzie dostępny.</translation>
    </message>
    <message>
        <source>This computer has not shared with the class yet.</source>
        <translation>Ten komputer jeszcze nic nie udostępnił klasie.</translation>
    </message>
    <message>
        <source>Last shared with the class: %1</source>
        <translation>Ostatnio udostępniono klasie: %1</translation>
    </message>
    <message>
        <source>Children on this computer and in the class</source>
        <translation>Dzieci na tym komputerze i w klasie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Join a class</source>
        <translation>Dołącz do klasy</translation>
    </message>
    <message>
        <source>Class folder</source>
        <translation>Folder klasy</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Wybierz &amp;folder...</translation>
    </message>
    <message>
        <source>&amp;Start a class here (the folder holds none yet)</source>
        <translation>&amp;Utwórz tu klasę (folder jeszcze żadnej nie zawiera)</translation>
    </message>
    <message>
        <source>Class &amp;name:</source>
        <translation>&amp;Nazwa klasy:</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>Nazwa klasy</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Dołącz</translation>
    </message>
    <message>
        <source>Class folder:</source>
        <translation>Folder klasy:</translation>
    </message>
    <message>
        <source>&amp;Leave the Class...</source>
        <translation>&amp;Opuść klasę...</translation>
    </message>
    <message>
        <source>Add a &amp;Teacher&apos;s Computer...</source>
        <translation>Dodaj komputer &amp;nauczyciela...</translation>
    </message>
    <message>
        <source>Class folder: %1</source>
        <translation>Folder klasy: %1</translation>
    </message>
    <message>
        <source>This computer is not in a class.</source>
        <translation>Ten komputer nie należy do żadnej klasy.</translation>
    </message>
    <message>
        <source>Class %1. This is its teacher&apos;s computer: its players are the class.</source>
        <translation>Klasa %1. To komputer nauczyciela: jego gracze to klasa.</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klasa %1</translation>
    </message>
    <message>
        <source>This computer&apos;s code: %1</source>
        <translation>Kod tego komputera: %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Utwórz</translation>
    </message>
    <message>
        <source>%1 is on this computer and in the class.</source>
        <translation>%1 jest na tym komputerze i w klasie.</translation>
    </message>
    <message>
        <source>Join Them...</source>
        <translation>&amp;Połącz...</translation>
    </message>
    <message>
        <source>Join %1 of this computer and of the class</source>
        <translation>Połącz %1 z tego komputera i z klasy</translation>
    </message>
    <message>
        <source>Files in the class folder left out of the last share (tried again at the next):</source>
        <translation>Pliki w folderze klasy pominięte przy ostatnim udostępnianiu (ponowna próba przy następnym):</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Choose the Class Folder</source>
        <translation>Wybierz folder klasy</translation>
    </message>
    <message>
        <source>Choose the class folder first.</source>
        <translation>Najpierw wybierz folder klasy.</translation>
    </message>
    <message>
        <source>Give the new class a name, such as 3B.</source>
        <translation>Nadaj nowej klasie nazwę, na przykład 3B.</translation>
    </message>
    <message>
        <source>Joining the class...</source>
        <translation>Dołączanie do klasy...</translation>
    </message>
    <message>
        <source>Leave the class?

This computer stops sharing with the class. Nothing is deleted: its record keeps every answer, and what it shared stays in the class folder.</source>
        <translation>Opuścić klasę?

Ten komputer przestaje udostępniać klasie. Nic nie zostaje usunięte: jego zapis zachowuje każdą odpowiedź, a to, co udostępnił, zostaje w folderze klasy.</translation>
    </message>
    <message>
        <source>Leave the Class</source>
        <translation>Opuść klasę</translation>
    </message>
    <message>
        <source>This computer has left the class.</source>
        <translation>Ten komputer opuścił klasę.</translation>
    </message>
    <message>
        <source>Add a Teacher&apos;s Computer</source>
        <translation>Dodaj komputer nauczyciela</translation>
    </message>
    <message>
        <source>That computer&apos;s code (its Class window shows it):</source>
        <translation>Kod tego komputera (pokazuje go jego okno Klasa):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a computer&apos;s code. A code looks like this: %2</source>
        <translation>„%1” nie jest kodem komputera. Kod wygląda tak: %2</translation>
    </message>
    <message>
        <source>That computer may now change the class too.</source>
        <translation>Ten komputer może teraz również zmieniać klasę.</translation>
    </message>
    <message>
        <source>That computer could not be added as a teacher&apos;s computer.</source>
        <translation>Nie udało się dodać tego komputera jako komputera nauczyciela.</translation>
    </message>
    <message>
        <source>%1 could not be found on this computer and in the class.</source>
        <translation>Nie znaleziono %1 na tym komputerze i w klasie.</translation>
    </message>
    <message>
        <source>Is %1 on this computer the same child as %1 in the class?

If so, their answers become one record, on every computer of the class. It cannot be undone.</source>
        <translation>Czy %1 na tym komputerze to to samo dziecko co %1 w klasie?

Jeśli tak, jego odpowiedzi staną się jednym zapisem na każdym komputerze klasy. Nie da się tego cofnąć.</translation>
    </message>
    <message>
        <source>Join Them</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>%1 is one child now, on this computer and in the class.</source>
        <translation>%1 to teraz jedno dziecko, na tym komputerze i w klasie.</translation>
    </message>
    <message>
        <source>%1 could not be joined.</source>
        <translation>Nie udało się połączyć %1.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Enter Answer</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>Calculator Is Unavailable At This Time</source>
        <translation>Kalkulator jest teraz niedostępny</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Gracz:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Zmień &amp;nazwę...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Usuń...</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>Addition facts</source>
        <translation>Działania dodawania</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Subtraction facts</source>
        <translation>Działania odejmowania</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Multiplication facts</source>
        <translation>Działania mnożenia</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>Division facts</source>
        <translation>Działania dzielenia</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Drill times</source>
        <translation>Czasy ćwiczeń</translation>
    </message>
    <message>
        <source>Settings of the player</source>
        <translation>Ustawienia gracza</translation>
    </message>
    <message>
        <source>Show the &amp;clock while playing</source>
        <translation>Pokazuj &amp;zegar podczas gry</translation>
    </message>
    <message>
        <source>Save &amp;Report...</source>
        <translation>Zapisz &amp;raport...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Eksportuj CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiedy</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Kolejność</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Extra tries</source>
        <translation>Dodatkowe próby</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Add a Player</source>
        <translation>Dodaj gracza</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: a name has 1 to 40 characters, and no two players share one.</source>
        <translation>Nie można dodać „%1”: imię ma od 1 do 40 znaków i dwóch graczy nie może mieć tego samego.</translation>
    </message>
    <message>
        <source>Rename a Player</source>
        <translation>Zmień imię gracza</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the new name: a name has 1 to 40 characters, and no two players share one.</source>
        <translation>„%1” nie może być nowym imieniem: imię ma od 1 do 40 znaków i dwóch graczy nie może mieć tego samego.</translation>
    </message>
    <message>
        <source>Remove a Player</source>
        <translation>Usuń gracza</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Nie udało się usunąć gracza %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nie udało się zapisać ustawień.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Zapisz raport</translation>
    </message>
    <message>
        <source>%1 progress.html</source>
        <translation>%1 postępy.html</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Strony internetowe (*.html)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 odpowiedzi.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Remove %1?

This deletes %1&apos;s %2 and every answer in them, for good. It cannot be undone.</source>
        <translation>Usunąć gracza %1?

To na zawsze usunie ćwiczenia gracza %1 (%2) i wszystkie odpowiedzi w nich. Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>&amp;Fluent within:</source>
        <translation>&amp;Opanowane w ciągu:</translation>
    </message>
    <message>
        <source>Fluent within</source>
        <translation>Opanowane w ciągu</translation>
    </message>
    <message>
        <source>table not set</source>
        <translation>tabliczka niewybrana</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 sekundy</translation>
    </message>
    <message>
        <source>C&amp;lass...</source>
        <translation>K&amp;lasa...</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>The class&apos;s tables</source>
        <translation>Tabliczki klasy</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Change P&amp;IN...</source>
        <translation>Zmień P&amp;IN...</translation>
    </message>
    <message>
        <source>Set P&amp;IN...</source>
        <translation>Ustaw P&amp;IN...</translation>
    </message>
    <message>
        <source>&amp;Time limit in the times tables check</source>
        <translation>Limit &amp;czasu w teście tabliczki mnożenia</translation>
    </message>
    <message>
        <source>Time limit in the times tables check</source>
        <translation>Limit czasu w teście tabliczki mnożenia</translation>
    </message>
    <message>
        <source>Off: the child answers each question of the check without a time limit.</source>
        <translation>Wyłączone: dziecko odpowiada na każde pytanie testu bez limitu czasu.</translation>
    </message>
    <message>
        <source>Export Fact&amp;s CSV...</source>
        <translation>Eksportuj &amp;działania do CSV...</translation>
    </message>
    <message>
        <source>Export facts CSV</source>
        <translation>Eksportuj działania do CSV</translation>
    </message>
    <message>
        <source>Report co&amp;vers:</source>
        <translation>Raport &amp;obejmuje:</translation>
    </message>
    <message>
        <source>Report covers</source>
        <translation>Raport obejmuje</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>Ostatnie 4 tygodnie</translation>
    </message>
    <message>
        <source>All drills</source>
        <translation>Wszystkie ćwiczenia</translation>
    </message>
    <message>
        <source>Export Facts CSV</source>
        <translation>Eksportuj działania do CSV</translation>
    </message>
    <message>
        <source>%1 facts.csv</source>
        <translation>%1 działania.csv</translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message>
        <source>&amp;Review Them</source>
        <translation>&amp;Powtórz je</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nie teraz</translation>
    </message>
</context>
<context>
    <name>frmStartMultiply</name>
    <message>
        <source>Choose the numbers to use</source>
        <translation>Wybierz liczby</translation>
    </message>
    <message>
        <source>1st - 3rd Grade</source>
        <translation>Klasy 1 - 3</translation>
    </message>
    <message>
        <source>4th - 6th Grade</source>
        <translation>Klasy 4 - 6</translation>
    </message>
    <message>
        <source>Choose an Order</source>
        <translation>Wybierz kolejność</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Po kolei</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>You need to choose the numbers to use.</source>
        <translation>Musisz wybrać liczby.</translation>
    </message>
    <message>
        <source>You need to select an order.</source>
        <translation>Musisz wybrać kolejność.</translation>
    </message>
    <message>
        <source>Times Tables &amp;Check</source>
        <translation>&amp;Test tabliczki mnożenia</translation>
    </message>
</context>
<context>
    <name>frmTimeEnd</name>
    <message>
        <source>Start Over</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Division Table</source>
        <translation>Tabliczka dzielenia</translation>
    </message>
    <message>
        <source>Multiplication Table</source>
        <translation>Tabliczka mnożenia</translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation>Czy chcesz już zakończyć?</translation>
    </message>
    <message>
        <source>Practise These</source>
        <translation>Poćwicz je</translation>
    </message>
</context>
<context>
    <name>frmWhoIsPlaying</name>
    <message>
        <source>Who is playing?</source>
        <translation>Kto gra?</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klasa %1</translation>
    </message>
</context>
</TS>
