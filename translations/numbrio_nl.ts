<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AdultLeave</name>
    <message>
        <source>That PIN is not right.</source>
        <translation>Die pincode klopt niet.</translation>
    </message>
    <message>
        <source>The PIN could not be saved in the settings.</source>
        <translation>De pincode kon niet in de instellingen worden bewaard.</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versie %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Appeal</name>
    <message>
        <source>Numbrio is free. If it helps your child, please support its makers with a voluntary contribution.</source>
        <translation>Numbrio is gratis. Heeft uw kind er iets aan, steun de makers dan met een vrijwillige bijdrage.</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>The Numbrio developers</source>
        <translation>De makers van Numbrio</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Drills a child in the arithmetic tables and keeps a record of the answers.</source>
        <translation>Oefent met een kind de tafels en sommen en houdt de antwoorden bij.</translation>
    </message>
    <message>
        <source>Keep the record of answers in &lt;folder&gt;, on this computer or a USB stick (not in a shared network folder).</source>
        <translation>Het overzicht van de antwoorden in &lt;map&gt; bewaren, op deze computer of een USB-stick (niet in een gedeelde netwerkmap).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>map</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Onverwacht argument: %1</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir heeft een map nodig.</translation>
    </message>
    <message>
        <source>--player needs a name.</source>
        <translation>--player heeft een naam nodig.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 heeft een bestandsnaam nodig.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 is meer dan eens opgegeven.</translation>
    </message>
    <message>
        <source>Numbrio knows no folder for the record here; name one with --data-dir.</source>
        <translation>Numbrio kent hier geen map voor het overzicht; noem er een met --data-dir.</translation>
    </message>
    <message>
        <source>--report and --export-csv name the same file.</source>
        <translation>--report en --export-csv noemen hetzelfde bestand.</translation>
    </message>
    <message>
        <source>Join the class that shares through &lt;folder&gt; (a school share, a synced folder or a USB stick) at start, unless this record is in a class already. It only joins a class that a teacher started there.</source>
        <translation>Bij het starten deelnemen aan de klas die deelt via &lt;map&gt; (een schoolshare, een gesynchroniseerde map of een USB-stick), tenzij dit overzicht al bij een klas hoort. Alleen een klas die een leerkracht daar heeft gestart.</translation>
    </message>
    <message>
        <source>--class-folder needs a folder.</source>
        <translation>--class-folder heeft een map nodig.</translation>
    </message>
    <message>
        <source>%1 and %2 name the same file.</source>
        <translation>%1 en %2 noemen hetzelfde bestand.</translation>
    </message>
    <message>
        <source>--class-folder goes with the window, not with --report or --export-csv.</source>
        <translation>--class-folder hoort bij het venster, niet bij --report of --export-csv.</translation>
    </message>
    <message>
        <source>--class goes with --export-csv or --export-facts-csv.</source>
        <translation>--class hoort bij --export-csv of --export-facts-csv.</translation>
    </message>
    <message>
        <source>--class writes every child of the class; leave out --player.</source>
        <translation>--class schrijft elk kind van de klas; laat --player weg.</translation>
    </message>
    <message>
        <source>--player goes with --report, --export-csv or --export-facts-csv.</source>
        <translation>--player hoort bij --report, --export-csv of --export-facts-csv.</translation>
    </message>
</context>
<context>
    <name>FrmStartDivide</name>
    <message>
        <source>Choose the numbers to use</source>
        <translation>Kies de getallen</translation>
    </message>
    <message>
        <source>1st - 3rd Grade</source>
        <translation>Groep 3 - 5</translation>
    </message>
    <message>
        <source>4th - 6th Grade</source>
        <translation>Groep 6 - 8</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>it is neither a file nor a pipe</source>
        <translation>het is geen bestand en geen pipe</translation>
    </message>
    <message>
        <source>%1 is the record of answers or one of its files: write to another file.</source>
        <translation>%1 is het overzicht van de antwoorden of een van de bestanden ervan: schrijf naar een ander bestand.</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Adult PIN</source>
        <translation>Pincode voor volwassenen</translation>
    </message>
    <message>
        <source>This is for an adult. Type the PIN to go on.</source>
        <translation>Dit is voor een volwassene. Typ de pincode om door te gaan.</translation>
    </message>
    <message>
        <source>&amp;PIN:</source>
        <translation>&amp;Pincode:</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>Choose a PIN of 4 to 8 digits. Adding, renaming and removing players and changing their settings will ask for it.</source>
        <translation>Kies een pincode van 4 tot 8 cijfers. Spelers toevoegen, hernoemen en verwijderen en hun instellingen wijzigen vraagt er dan om.</translation>
    </message>
    <message>
        <source>&amp;New PIN:</source>
        <translation>&amp;Nieuwe pincode:</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nieuwe pincode</translation>
    </message>
    <message>
        <source>Re&amp;peat it:</source>
        <translation>&amp;Herhaal hem:</translation>
    </message>
    <message>
        <source>Repeat the new PIN</source>
        <translation>Nieuwe pincode herhalen</translation>
    </message>
    <message>
        <source>&amp;Remove the PIN</source>
        <translation>Pincode &amp;verwijderen</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Een pincode heeft 4 tot 8 cijfers.</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>De twee pincodes zijn niet gelijk.</translation>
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
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>Numbrio could not read its record of answers, so it has started a new one. The old file has been kept, unchanged, as:
%1</source>
        <translation>Numbrio kon zijn overzicht van de antwoorden niet lezen en is daarom een nieuw begonnen. Het oude bestand is ongewijzigd bewaard als:
%1</translation>
    </message>
    <message>
        <source>The record of answers in %1 was written by a newer version of Numbrio, so this version leaves it as it is. The drills work as always, but answers are not kept until Numbrio is updated.</source>
        <translation>Het overzicht van de antwoorden in %1 is geschreven door een nieuwere versie van Numbrio, dus deze versie laat het zoals het is. Het oefenen werkt zoals altijd, maar antwoorden worden pas weer bewaard als Numbrio is bijgewerkt.</translation>
    </message>
    <message>
        <source>Numbrio cannot save answers in %1: the folder cannot be written, the disk is full, or another program is holding the file. The drills work as always, but answers are not kept until Numbrio is started again. What was saved before is safe.</source>
        <translation>Numbrio kan geen antwoorden bewaren in %1: er kan niet in de map worden geschreven, de schijf is vol, of een ander programma houdt het bestand vast. Het oefenen werkt zoals altijd, maar antwoorden worden pas weer bewaard als Numbrio opnieuw is gestart. Wat eerder is bewaard, is veilig.</translation>
    </message>
    <message>
        <source>The file %1 is not a Numbrio record of answers: another program may have put it there. Numbrio has not changed it; it has been kept, unchanged, as:
%2
and a new record has been started.</source>
        <translation>Het bestand %1 is geen overzicht van antwoorden van Numbrio: misschien heeft een ander programma het daar neergezet. Numbrio heeft het niet veranderd; het is ongewijzigd bewaard als:
%2
en er is een nieuw overzicht begonnen.</translation>
    </message>
    <message>
        <source>Another program is holding the record of answers in %1, so Numbrio cannot save answers in it. The drills work as always, but answers are not kept until Numbrio is started again. What was saved before is safe.</source>
        <translation>Een ander programma houdt het overzicht van de antwoorden in %1 vast, dus Numbrio kan er geen antwoorden in bewaren. Het oefenen werkt zoals altijd, maar antwoorden worden pas weer bewaard als Numbrio opnieuw is gestart. Wat eerder is bewaard, is veilig.</translation>
    </message>
    <message>
        <source>Numbrio could not read its record of answers in %1. What could not be read is not shown; the file is left as it is.</source>
        <translation>Numbrio kon zijn overzicht van de antwoorden in %1 niet lezen. Wat niet gelezen kon worden, wordt niet getoond; het bestand blijft zoals het is.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>The record has no player yet.</source>
        <translation>Er is nog geen speler.</translation>
    </message>
    <message>
        <source>Name a player with --player; the record has: %1</source>
        <translation>Noem een speler met --player; er zijn: %1</translation>
    </message>
    <message>
        <source>No player named &quot;%1&quot;; the record has: %2</source>
        <translation>Geen speler heet ‘%1’; er zijn: %2</translation>
    </message>
    <message>
        <source>Write a player&apos;s progress report, an HTML page, to &lt;file&gt; and exit.</source>
        <translation>Het voortgangsverslag van een speler, een HTML-pagina, naar &lt;file&gt; schrijven en stoppen.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Write every answer of a player, as CSV, to &lt;file&gt; and exit.</source>
        <translation>Elk antwoord van een speler, als CSV, naar &lt;file&gt; schrijven en stoppen.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <source>Numbrio has no record of any player here: there is no %1.</source>
        <translation>Numbrio heeft hier geen overzicht van spelers: %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Numbrio; update Numbrio to read it. The file is left as it is.</source>
        <translation>%1 is geschreven door een nieuwere versie van Numbrio; werk Numbrio bij om het te lezen. Het bestand blijft zoals het is.</translation>
    </message>
    <message>
        <source>%1 is damaged: Numbrio cannot read it.</source>
        <translation>%1 is beschadigd: Numbrio kan het niet lezen.</translation>
    </message>
    <message>
        <source>%1 is not a Numbrio record.</source>
        <translation>%1 is geen overzicht van Numbrio.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it. Try again in a moment.</source>
        <translation>%1 is bezet: een ander programma houdt het vast. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Write the report of the class this record belongs to, an HTML page, to &lt;file&gt; and exit.</source>
        <translation>Het verslag van de klas van dit overzicht, een HTML-pagina, naar &lt;bestand&gt; schrijven en stoppen.</translation>
    </message>
    <message>
        <source>%1 belongs to no class: it has no class report or class CSV.</source>
        <translation>%1 hoort bij geen klas: er is geen klasverslag of klas-CSV.</translation>
    </message>
    <message>
        <source>Write where a player stands with each fact asked, as CSV, to &lt;file&gt; and exit.</source>
        <translation>Per gevraagde som de stand van een speler als CSV naar &lt;bestand&gt; schrijven en stoppen.</translation>
    </message>
    <message>
        <source>With --export-csv or --export-facts-csv: write every child of the class, each line led by the child&apos;s name and UUID.</source>
        <translation>Met --export-csv of --export-facts-csv: elk kind van de klas schrijven, elke regel begint met de naam en UUID van het kind.</translation>
    </message>
    <message>
        <source>With --report or --class-report: the drills of the last &lt;weeks&gt; weeks (4 unless told).</source>
        <translation>Met --report of --class-report: de oefeningen van de laatste &lt;weken&gt; weken (anders 4).</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>weken</translation>
    </message>
    <message>
        <source>With --report or --class-report: every drill of the record.</source>
        <translation>Met --report of --class-report: elke oefening van het overzicht.</translation>
    </message>
    <message>
        <source>The player of --report, --export-csv and --export-facts-csv; needed when there are several.</source>
        <translation>De speler van --report, --export-csv en --export-facts-csv; nodig als er meer zijn.</translation>
    </message>
    <message>
        <source>--weeks and --all go with --report or --class-report.</source>
        <translation>--weeks en --all horen bij --report of --class-report.</translation>
    </message>
    <message>
        <source>Give --weeks or --all, not both.</source>
        <translation>--weeks of --all, niet allebei.</translation>
    </message>
    <message>
        <source>--weeks needs a whole number of weeks from 1, not &quot;%1&quot;.</source>
        <translation>--weeks heeft een heel aantal weken vanaf 1 nodig, niet ‘%1’.</translation>
    </message>
</context>
<context>
    <name>SetupForm</name>
    <message>
        <source>Tables set for %1: %2. The numbers chosen do not go that far. Choose larger numbers, or change the tables in Progress.</source>
        <translation>Tafels gekozen voor %1: %2. De gekozen getallen gaan niet zo ver. Kies grotere getallen, of verander de tafels in Voortgang.</translation>
    </message>
    <message>
        <source>Tables set for %1: %2. No numbers of this drill go that far. Change the tables in Progress.</source>
        <translation>Tafels gekozen voor %1: %2. Geen enkel getal van deze oefening gaat zo ver. Verander de tafels in Voortgang.</translation>
    </message>
</context>
<context>
    <name>SummaryView</name>
    <message>
        <source>The last two weeks</source>
        <comment>the summary above Progress, named for a screen reader</comment>
        <translation>De laatste twee weken</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a day of the calendar strip: %1 the date, %2 the time practised, &quot;25 minutes&quot;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not practised</source>
        <comment>a day of the calendar strip: %1 the date</comment>
        <translation>%1: niet geoefend</translation>
    </message>
    <message numerus="yes">
        <source>Practised on %n of the last 14 days: %1</source>
        <comment>the calendar strip read aloud: %1 the days, &quot;Monday, 1 December 2026; Tuesday, 2 December 2026&quot;</comment>
        <translation>
            <numerusform>Geoefend op %n van de laatste 14 dagen: %1</numerusform>
            <numerusform>Geoefend op %n van de laatste 14 dagen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TablePicker</name>
    <message>
        <source>Tables practised</source>
        <translation>Geoefende tafels</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tafel van %1</translation>
    </message>
    <message>
        <source>A&amp;ll tables</source>
        <translation>A&amp;lle tafels</translation>
    </message>
    <message>
        <source>None ticked: all tables are practised. Tick tables to practise only those.</source>
        <translation>Niets aangevinkt: alle tafels worden geoefend. Vink tafels aan om alleen die te oefenen.</translation>
    </message>
    <message>
        <source>Only the ticked tables are drilled and reviewed, each fact both ways round. None ticked: all tables.</source>
        <translation>Alleen de aangevinkte tafels worden geoefend en herhaald, elke som in beide richtingen. Niets aangevinkt: alle tafels.</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>You need to enter a number!</source>
        <comment>warning: the answer is empty or not a number</comment>
        <translation>Je moet een getal invullen!</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <comment>warning: the answer is wrong</comment>
        <translation>Probeer het nog eens!</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>a time: &quot;1 minute&quot;, &quot;2 minutes&quot;</comment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>a time: &quot;1 second&quot;, &quot;2 seconds&quot;</comment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n extra try(s)</source>
        <comment>the wrong answers of a drill: &quot;1 extra try&quot;, &quot;2 extra tries&quot;</comment>
        <translation>
            <numerusform>%n extra poging</numerusform>
            <numerusform>%n extra pogingen</numerusform>
        </translation>
    </message>
    <message>
        <source>It took you %1 and %2
and %3
to complete your Numbrio.</source>
        <comment>the results screen, three lines: %1 &quot;2 minutes&quot;, %2 &quot;5 seconds&quot;, %3 &quot;1 extra try&quot;</comment>
        <translation>Je hebt %1 en %2
en %3 nodig gehad
om je Numbrio af te maken.</translation>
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
        <translation>%1 min %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <comment>a question read aloud: 7 X 8</comment>
        <translation>%1 keer %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <comment>a question read aloud: 12 / 3</comment>
        <translation>%1 gedeeld door %2</translation>
    </message>
    <message>
        <source>Numbers 1 - 5</source>
        <comment>a level: the tables up to 5</comment>
        <translation>Getallen 1 - 5</translation>
    </message>
    <message>
        <source>Numbers 1 - 10</source>
        <comment>a level: the tables up to 10</comment>
        <translation>Getallen 1 - 10</translation>
    </message>
    <message>
        <source>Numbers 1- 12</source>
        <comment>a level: the tables up to 12 (the English lacks a blank)</comment>
        <translation>Getallen 1 - 12</translation>
    </message>
    <message>
        <source>Numbers 1 - 20</source>
        <comment>a level: the tables up to 20</comment>
        <translation>Getallen 1 - 20</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>the last line under a list of missed facts such as &quot;7 X 8 = 56&quot;, counting the ones not listed (always 2 or more); also read aloud at the end of the list</comment>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <comment>a missed fact with its answer, read aloud: %1 &quot;7 times 8&quot;, %2 &quot;56&quot;</comment>
        <translation>%1 is %2</translation>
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
        <translation>vlot</translation>
    </message>
    <message>
        <source>slow</source>
        <comment>a fact&apos;s standing: right, but not yet quick</comment>
        <translation>traag</translation>
    </message>
    <message>
        <source>missed</source>
        <comment>a fact&apos;s standing: wrong at its latest try</comment>
        <translation>fout</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <comment>a fact&apos;s standing: never asked</comment>
        <translation>nog niet gevraagd</translation>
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
            <numerusform>%n vlot</numerusform>
            <numerusform>%n vlot</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slow</source>
        <comment>above the grid: how many facts are slow</comment>
        <translation>
            <numerusform>%n traag</numerusform>
            <numerusform>%n traag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <comment>above the grid: how many facts are missed</comment>
        <translation>
            <numerusform>%n fout</numerusform>
            <numerusform>%n fout</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not yet asked</source>
        <comment>above the grid: how many facts were never asked</comment>
        <translation>
            <numerusform>%n nog niet gevraagd</numerusform>
            <numerusform>%n nog niet gevraagd</numerusform>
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
        <translation>Plussommen</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <comment>a table in the drills list</comment>
        <translation>Minsommen</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <comment>a table in the drills list</comment>
        <translation>Keersommen</translation>
    </message>
    <message>
        <source>Division</source>
        <comment>a table in the drills list</comment>
        <translation>Deelsommen</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the numbers of a drill: %1 its top number</comment>
        <translation>tot %1</translation>
    </message>
    <message>
        <source>in order</source>
        <comment>the order of a drill&apos;s questions</comment>
        <translation>op volgorde</translation>
    </message>
    <message>
        <source>random</source>
        <comment>the order of a drill&apos;s questions</comment>
        <translation>door elkaar</translation>
    </message>
    <message>
        <source>practice</source>
        <comment>a note in the drills list: a round of missed facts</comment>
        <translation>oefenen</translation>
    </message>
    <message>
        <source>review</source>
        <comment>a note in the drills list: a review round</comment>
        <translation>herhaling</translation>
    </message>
    <message>
        <source>left early</source>
        <comment>a note in the drills list: the child pressed Exit</comment>
        <translation>eerder gestopt</translation>
    </message>
    <message>
        <source>First time %1, best %2, latest %3.</source>
        <comment>the chart of drill times in words: %1, %2, %3 times such as &quot;2:05&quot;</comment>
        <translation>Eerste tijd %1, beste %2, laatste %3.</translation>
    </message>
    <message>
        <source>No finished drill of this table yet.</source>
        <comment>the chart of drill times, empty</comment>
        <translation>Nog geen afgemaakte oefening van deze soort.</translation>
    </message>
    <message>
        <source>Numbrio: %1&apos;s progress</source>
        <comment>the saved report&apos;s title: %1 the player&apos;s name</comment>
        <translation>Numbrio: voortgang van %1</translation>
    </message>
    <message>
        <source>Written %1</source>
        <comment>the saved report: %1 the date and time it was saved</comment>
        <translation>Gemaakt op %1</translation>
    </message>
    <message>
        <source>Drills</source>
        <comment>the saved report: heading of the drills</comment>
        <translation>Oefeningen</translation>
    </message>
    <message>
        <source>No drills yet.</source>
        <comment>the saved report, without drills</comment>
        <translation>Nog geen oefeningen.</translation>
    </message>
    <message>
        <source>%1 up to %2: drill times</source>
        <comment>the saved report: heading of a chart, %1 &quot;Multiplication&quot;, %2 &quot;12&quot;</comment>
        <translation>%1 tot %2: tijden</translation>
    </message>
    <message numerus="yes">
        <source>%n drill(s)</source>
        <comment>how many drills a player has: &quot;1 drill&quot;, &quot;2 drills&quot;</comment>
        <translation>
            <numerusform>%n oefening</numerusform>
            <numerusform>%n oefeningen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <comment>above the grid: how many facts are due for review today</comment>
        <translation>
            <numerusform>%n vandaag te herhalen</numerusform>
            <numerusform>%n vandaag te herhalen</numerusform>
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
        <translation>%1, vandaag te herhalen</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>the legend of the grid: the mark of a fact due for review today</comment>
        <translation>vandaag te herhalen</translation>
    </message>
    <message numerus="yes">
        <source>Welcome back! Today&apos;s review: %n fact(s).</source>
        <comment>the greeting at start when facts are due for review: &quot;Welcome back! Today&apos;s review: 10 facts.&quot; (10 at most)</comment>
        <translation>
            <numerusform>Welkom terug! Herhaling van vandaag: %n som.</numerusform>
            <numerusform>Welkom terug! Herhaling van vandaag: %n sommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, comes back on %2</source>
        <comment>a cell of the progress grid, read aloud and as its tooltip: %1 &quot;7 times 8: fluent&quot;, %2 the date it is asked again in a review</comment>
        <translation>%1, komt terug op %2</translation>
    </message>
    <message>
        <source>%1, not set</source>
        <comment>a cell of the progress grid whose tables are not set for the child, read aloud: %1 &quot;7 times 8: fluent&quot;</comment>
        <translation>%1, niet gekozen</translation>
    </message>
    <message numerus="yes">
        <source>Due for review today: %n fact(s) in all.</source>
        <comment>for the adult in Progress: the facts of every operation due today</comment>
        <translation>
            <numerusform>Vandaag te herhalen: %n som in totaal.</numerusform>
            <numerusform>Vandaag te herhalen: %n sommen in totaal.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>the drill screen during a review: how many facts are left to do</comment>
        <translation>
            <numerusform>nog %n</numerusform>
            <numerusform>nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>New: %1 came quick and clean</source>
        <comment>beneath the results: facts that became fluent in this drill, %1 &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>Nieuw: %1, snel en foutloos</translation>
    </message>
    <message>
        <source>Review done! %1 came back quick and clean.</source>
        <comment>beneath the results of a review: %1 the facts answered at once and quickly, &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>Herhaling klaar! %1, snel en foutloos.</translation>
    </message>
    <message>
        <source>Review done! Well tried: these facts come back tomorrow.</source>
        <comment>beneath the results of a review in which no fact was answered at once and quickly</comment>
        <translation>Herhaling klaar! Goed geprobeerd: deze sommen komen morgen terug.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the end of a list of facts: &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>%1 en %2</translation>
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
            <numerusform>nog %n</numerusform>
            <numerusform>nog %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kept after a rest of two weeks or more: %1 of %n fluent fact(s) re-checked stayed fluent.</source>
        <comment>for the adult: fluent facts asked again after resting 14 days or more, %1 how many of them were still fluent</comment>
        <translation>
            <numerusform>Opnieuw gevraagd na twee weken rust of meer: %n vlotte som; nog steeds vlot: %1.</numerusform>
            <numerusform>Opnieuw gevraagd na twee weken rust of meer: %n vlotte sommen; nog steeds vlot: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No fluent fact has been re-checked after a rest of two weeks yet.</source>
        <comment>for the adult: no fluent fact has been asked again after resting 14 days or more</comment>
        <translation>Nog geen vlotte som is na twee weken rust opnieuw gevraagd.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in %1.</source>
        <comment>the adult&apos;s PIN was typed wrong five times: %1 the time left, &quot;1 minute&quot; or &quot;40 seconds&quot;</comment>
        <translation>Te veel verkeerde pincodes. Probeer het over %1 opnieuw.</translation>
    </message>
    <message>
        <source>%1 plus table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of addition, %1 the table &quot;7&quot;</comment>
        <translation>plustafel van %1</translation>
    </message>
    <message>
        <source>%1 minus table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of subtraction, %1 the table &quot;7&quot;</comment>
        <translation>mintafel van %1</translation>
    </message>
    <message>
        <source>%1 times table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of multiplication, %1 the table &quot;7&quot;</comment>
        <translation>tafel van %1</translation>
    </message>
    <message>
        <source>%1 division table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of division, %1 the table &quot;7&quot;</comment>
        <translation>deeltafel van %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: %3 of %n fluent</source>
        <comment>a cell of the class&apos;s heat map read aloud: %1 the child, %2 &quot;7 times table&quot;, %3 how many of the table&apos;s %n facts are fluent</comment>
        <translation>
            <numerusform>%1, %2: %3 van %n vlot</numerusform>
            <numerusform>%1, %2: %3 van %n vlot</numerusform>
        </translation>
    </message>
    <message>
        <source>Child</source>
        <comment>the class&apos;s heat map: heading of the children&apos;s names</comment>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Last practised</source>
        <comment>the class&apos;s heat map: heading of the day each child last practised</comment>
        <translation>Laatst geoefend</translation>
    </message>
    <message>
        <source>This week</source>
        <comment>the class&apos;s heat map: heading of the time each child practised this week</comment>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>never</source>
        <comment>the class&apos;s heat map: the day a child last practised, for a child with no drill</comment>
        <translation>nooit</translation>
    </message>
    <message>
        <source>%1, last practised: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 the day or &quot;never&quot;</comment>
        <translation>%1, laatst geoefend: %2</translation>
    </message>
    <message>
        <source>%1, this week: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 the time practised this week, &quot;25 minutes&quot;</comment>
        <translation>%1, deze week: %2</translation>
    </message>
    <message>
        <source>Numbrio: the class&apos;s progress</source>
        <comment>the class report&apos;s title</comment>
        <translation>Numbrio: de vorderingen van de klas</translation>
    </message>
    <message>
        <source>Share of each table&apos;s facts that are fluent:</source>
        <comment>the legend of the class&apos;s heat map, before its colours</comment>
        <translation>Deel van de sommen van elke tafel dat vlot gaat:</translation>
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
        <translation>Tafeltoets</translation>
    </message>
    <message>
        <source>Times tables check scores</source>
        <comment>the heading of the chart of times tables check scores</comment>
        <translation>Scores op de tafeltoets</translation>
    </message>
    <message>
        <source>Questions right</source>
        <comment>the side of the chart of times tables check scores</comment>
        <translation>Vragen goed</translation>
    </message>
    <message>
        <source>Day of the check</source>
        <comment>the bottom of the chart of times tables check scores</comment>
        <translation>Dag van de toets</translation>
    </message>
    <message>
        <source>%1 out of %2 on %3</source>
        <comment>a times tables check&apos;s score in words: %1 questions right, %2 asked, %3 the day, &quot;3 March&quot;</comment>
        <translation>%1 van de %2 op %3</translation>
    </message>
    <message>
        <source>Times tables check: %1</source>
        <comment>the check&apos;s scores in words, read aloud and in the report: %1 the latest scores, newest first, &quot;21 out of 25 on 3 March, 18 out of 25 on 24 February&quot;</comment>
        <translation>Tafeltoets: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>the saved report: the days it covers, %1 the first and %2 the last date</comment>
        <translation>%1 tot %2</translation>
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
        <translation>Geen oefeningen van %1 tot %2.</translation>
    </message>
    <message>
        <source>No table was practised in these weeks, so no grid is shown.</source>
        <comment>the saved report: no drill in the days it covers, so no fact grid</comment>
        <translation>In deze weken is geen tafel geoefend, dus er staat geen rooster.</translation>
    </message>
    <message>
        <source>How to read it: the row is the number taken away, the column the answer. Row 5, column 7: 12 − 5 = 7.</source>
        <comment>the saved report: beside the subtraction grid</comment>
        <translation>Zo lees je het: de rij is het getal dat eraf gaat, de kolom de uitkomst. Rij 5, kolom 7: 12 − 5 = 7.</translation>
    </message>
    <message>
        <source>How to read it: the row is the number divided by, the column the answer. Row 4, column 5: 20 ÷ 4 = 5.</source>
        <comment>the saved report: beside the division grid</comment>
        <translation>Zo lees je het: de rij is de deler, de kolom de uitkomst. Rij 4, kolom 5: 20 ÷ 4 = 5.</translation>
    </message>
    <message>
        <source>All on %1, so there is no chart yet. %2</source>
        <comment>the saved report: the drills of a chart fell on one day, %1 the date, %2 &quot;First time 3:05, best 2:10, latest 2:20.&quot;</comment>
        <translation>Alles op %1, dus nog geen grafiek. %2</translation>
    </message>
    <message>
        <source>Time of the drill (minutes:seconds)</source>
        <comment>the saved report: the upright axis of a chart of drill times</comment>
        <translation>Tijd van de oefening (minuten:seconden)</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>the saved report: the axis of a chart along the days</comment>
        <translation>Dag</translation>
    </message>
    <message>
        <source>No fluent fact was re-checked after a rest of two weeks or more in these weeks.</source>
        <comment>the saved report: no fact asked again after a long rest in the days it covers</comment>
        <translation>In deze weken is geen vlotte som opnieuw gecontroleerd na een pauze van twee weken of langer.</translation>
    </message>
    <message>
        <source>Latest check</source>
        <comment>the heading of each child&apos;s latest times tables check score</comment>
        <translation>Laatste toets</translation>
    </message>
    <message>
        <source>none yet</source>
        <comment>a child who has not done a times tables check</comment>
        <translation>nog geen</translation>
    </message>
    <message>
        <source>%1, latest times tables check: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 &quot;21 out of 25 on 3 March&quot; or &quot;none yet&quot;</comment>
        <translation>%1, laatste tafeltoets: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <comment>the times tables check, read aloud when the child asks: the time left for the question</comment>
        <translation>
            <numerusform>nog %n seconde</numerusform>
            <numerusform>nog %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>a time: &quot;1 hour&quot;, &quot;2 hours&quot;</comment>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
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
            <numerusform>Geoefend op %n van de laatste 14 dagen, %1 in totaal.</numerusform>
            <numerusform>Geoefend op %n van de laatste 14 dagen, %1 in totaal.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not practised in the last 14 days.</source>
        <comment>the summary above Progress: no drill in 14 days</comment>
        <translation>Niet geoefend in de laatste 14 dagen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n fluent (%2 two weeks ago)</source>
        <comment>the summary above Progress: %1 &quot;Multiplication&quot;, %n its fluent facts now, %2 how many were fluent 14 days ago</comment>
        <translation>
            <numerusform>%1: %n vlot (%2 twee weken geleden)</numerusform>
            <numerusform>%1: %n vlot (%2 twee weken geleden)</numerusform>
        </translation>
    </message>
    <message>
        <source>Next to practise: %1</source>
        <comment>the summary above Progress: %1 the facts that would help most, &quot;7 × 8, 6 × 7 and 9 × 4&quot;</comment>
        <translation>Hierna oefenen: %1</translation>
    </message>
    <message>
        <source>Next to practise: nothing missed, slow or due just now.</source>
        <comment>the summary above Progress, when no fact needs practice</comment>
        <translation>Hierna oefenen: nu niets fout, traag of te herhalen.</translation>
    </message>
    <message>
        <source>Fluent: right at the first try, on their own, within %1, in 2 of their last 3 tries.</source>
        <comment>a standing explained in words: %1 the child&apos;s time for a fluent answer, &quot;6 seconds&quot;</comment>
        <translation>Vlot: in één keer goed, zonder hulp, binnen %1, bij 2 van de laatste 3 pogingen.</translation>
    </message>
    <message>
        <source>Slow: right at the first try last time, but not yet quick and on their own in 2 of their last 3 tries.</source>
        <comment>a standing explained in words</comment>
        <translation>Traag: de laatste keer in één keer goed, maar nog niet snel en zonder hulp bij 2 van de laatste 3 pogingen.</translation>
    </message>
    <message>
        <source>Missed: the last try was wrong or not finished.</source>
        <comment>a standing explained in words</comment>
        <translation>Fout: de laatste poging was fout of niet af.</translation>
    </message>
    <message>
        <source>Not yet asked: no drill has asked it so far.</source>
        <comment>a standing explained in words</comment>
        <translation>Nog niet gevraagd: geen oefening heeft hem al gevraagd.</translation>
    </message>
    <message>
        <source>Due (%1): comes back in a review today.</source>
        <comment>a mark explained in words: %1 the mark of a fact due for review, an arrow coming round</comment>
        <translation>Te herhalen (%1): komt vandaag terug in een herhaling.</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <comment>a times tables check&apos;s score on the chart of scores: %1 questions right, %2 questions asked</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <comment>a note in the drills list: a times tables check&apos;s score, %1 questions right, %2 questions asked</comment>
        <translation>%1 van de %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>This program is designed to help your child learn  their Numbrio through rote memorization.   The program will time them so they can see how long it took them to complete all the math problems.  The faster they can do them, the better they know their math.</source>
        <translation>Dit programma helpt uw kind om met Numbrio de sommen uit het hoofd te leren. Het programma houdt de tijd bij, zodat uw kind ziet hoe lang het over alle sommen deed. Hoe sneller het gaat, hoe beter uw kind ze kent.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is nu niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>frmCheck</name>
    <message>
        <source>Your answer</source>
        <translation>Jouw antwoord</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Practise These</source>
        <translation>Deze oefenen</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>Practice %1 of %2</source>
        <translation>Oefenvraag %1 van %2</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Vraag %1 van %2</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Oefenen</translation>
    </message>
    <message>
        <source>The check begins</source>
        <translation>De toets begint</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Zonder tijdslimiet</translation>
    </message>
    <message>
        <source>Between questions</source>
        <translation>Tussen de vragen</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 van de %2</translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation>Wil je nu stoppen?</translation>
    </message>
    <message>
        <source>Times Tables Check</source>
        <translation>Tafeltoets</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>Choose a Table</source>
        <translation>Kies een soort som</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plussommen</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minsommen</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Keersommen</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Deelsommen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You need to choose
Addition, Subtraction, Multiplication or Division.</source>
        <translation>Je moet kiezen:
plussommen, minsommen, keersommen of deelsommen.</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Voortgang</translation>
    </message>
</context>
<context>
    <name>frmClass</name>
    <message>
        <source>could not be read (half copied, or damaged)</source>
        <translation>niet leesbaar (half gekopieerd, of beschadigd)</translation>
    </message>
    <message>
        <source>written by a newer Numbrio</source>
        <translation>geschreven door een nieuwere Numbrio</translation>
    </message>
    <message>
        <source>a class list from a computer that may not change it</source>
        <translation>een klaslijst van een computer die hem niet mag wijzigen</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klas</translation>
    </message>
    <message>
        <source>This computer has joined the class in this folder. It shares its answers with the class from now on.</source>
        <translation>Deze computer neemt nu deel aan de klas in deze map. Hij deelt zijn antwoorden voortaan met de klas.</translation>
    </message>
    <message>
        <source>A class was started in this folder, and this computer is its teacher&apos;s computer: the children on it are the class. Give the folder to the other computers of the class to join.</source>
        <translation>Er is een klas gestart in deze map, en deze computer is de computer van de leerkracht: de kinderen erop zijn de klas. Geef de map aan de andere computers van de klas om deel te nemen.</translation>
    </message>
    <message>
        <source>The folder could not be read or written. Check that this computer can reach it, then try again.</source>
        <translation>De map kon niet worden gelezen of beschreven. Controleer of deze computer erbij kan en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>This computer is in another class. Leave that class first.</source>
        <translation>Deze computer hoort bij een andere klas. Verlaat eerst die klas.</translation>
    </message>
    <message>
        <source>Numbrio cannot write its record on this computer, so it cannot join a class.</source>
        <translation>Numbrio kan zijn overzicht op deze computer niet schrijven en kan dus niet deelnemen aan een klas.</translation>
    </message>
    <message>
        <source>The class folder could not be reached. Answers are kept on this computer and shared when it can be reached again.</source>
        <translation>De klasmap was niet bereikbaar. De antwoorden blijven op deze computer en worden gedeeld zodra de map weer bereikbaar is.</translation>
    </message>
    <message>
        <source>This computer has not shared with the class yet.</source>
        <translation>Deze computer heeft nog niet met de klas gedeeld.</translation>
    </message>
    <message>
        <source>Last shared with the class: %1</source>
        <translation>Laatst gedeeld met de klas: %1</translation>
    </message>
    <message>
        <source>Children on this computer and in the class</source>
        <translation>Kinderen op deze computer en in de klas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Join a class</source>
        <translation>Deelnemen aan een klas</translation>
    </message>
    <message>
        <source>Class folder</source>
        <translation>Klasmap</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>&amp;Map kiezen...</translation>
    </message>
    <message>
        <source>&amp;Start a class here (the folder holds none yet)</source>
        <translation>Hier een klas &amp;starten (de map bevat er nog geen)</translation>
    </message>
    <message>
        <source>Class &amp;name:</source>
        <translation>&amp;Naam van de klas:</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>Naam van de klas</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Deelnemen</translation>
    </message>
    <message>
        <source>Class folder:</source>
        <translation>Klasmap:</translation>
    </message>
    <message>
        <source>&amp;Leave the Class...</source>
        <translation>Klas &amp;verlaten...</translation>
    </message>
    <message>
        <source>Add a &amp;Teacher&apos;s Computer...</source>
        <translation>Computer van een &amp;leerkracht toevoegen...</translation>
    </message>
    <message>
        <source>Class folder: %1</source>
        <translation>Klasmap: %1</translation>
    </message>
    <message>
        <source>This computer is not in a class.</source>
        <translation>Deze computer hoort bij geen klas.</translation>
    </message>
    <message>
        <source>Class %1. This is its teacher&apos;s computer: its players are the class.</source>
        <translation>Klas %1. Dit is de computer van de leerkracht: zijn spelers zijn de klas.</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klas %1</translation>
    </message>
    <message>
        <source>This computer&apos;s code: %1</source>
        <translation>Code van deze computer: %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>%1 is on this computer and in the class.</source>
        <translation>%1 staat op deze computer en in de klas.</translation>
    </message>
    <message>
        <source>Join Them...</source>
        <translation>&amp;Samenvoegen...</translation>
    </message>
    <message>
        <source>Join %1 of this computer and of the class</source>
        <translation>%1 van deze computer en van de klas samenvoegen</translation>
    </message>
    <message>
        <source>Files in the class folder left out of the last share (tried again at the next):</source>
        <translation>Bestanden in de klasmap die bij het laatste delen zijn overgeslagen (de volgende keer opnieuw geprobeerd):</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Choose the Class Folder</source>
        <translation>Klasmap kiezen</translation>
    </message>
    <message>
        <source>Choose the class folder first.</source>
        <translation>Kies eerst de klasmap.</translation>
    </message>
    <message>
        <source>Give the new class a name, such as 3B.</source>
        <translation>Geef de nieuwe klas een naam, zoals groep 5.</translation>
    </message>
    <message>
        <source>Joining the class...</source>
        <translation>Deelnemen aan de klas...</translation>
    </message>
    <message>
        <source>Leave the class?

This computer stops sharing with the class. Nothing is deleted: its record keeps every answer, and what it shared stays in the class folder.</source>
        <translation>De klas verlaten?

Deze computer deelt niet meer met de klas. Er wordt niets gewist: het overzicht houdt elk antwoord, en wat gedeeld is blijft in de klasmap.</translation>
    </message>
    <message>
        <source>Leave the Class</source>
        <translation>Klas verlaten</translation>
    </message>
    <message>
        <source>This computer has left the class.</source>
        <translation>Deze computer heeft de klas verlaten.</translation>
    </message>
    <message>
        <source>Add a Teacher&apos;s Computer</source>
        <translation>Computer van een leerkracht toevoegen</translation>
    </message>
    <message>
        <source>That computer&apos;s code (its Class window shows it):</source>
        <translation>Code van die computer (het venster Klas toont hem):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a computer&apos;s code. A code looks like this: %2</source>
        <translation>‘%1’ is geen code van een computer. Een code ziet er zo uit: %2</translation>
    </message>
    <message>
        <source>That computer may now change the class too.</source>
        <translation>Die computer mag de klas nu ook wijzigen.</translation>
    </message>
    <message>
        <source>That computer could not be added as a teacher&apos;s computer.</source>
        <translation>Die computer kon niet worden toegevoegd als computer van een leerkracht.</translation>
    </message>
    <message>
        <source>%1 could not be found on this computer and in the class.</source>
        <translation>%1 is niet gevonden op deze computer en in de klas.</translation>
    </message>
    <message>
        <source>Is %1 on this computer the same child as %1 in the class?

If so, their answers become one record, on every computer of the class. It cannot be undone.</source>
        <translation>Is %1 op deze computer hetzelfde kind als %1 in de klas?

Zo ja, dan worden de antwoorden één overzicht, op elke computer van de klas. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Join Them</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>%1 is one child now, on this computer and in the class.</source>
        <translation>%1 is nu één kind, op deze computer en in de klas.</translation>
    </message>
    <message>
        <source>%1 could not be joined.</source>
        <translation>%1 kon niet worden samengevoegd.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Enter Answer</source>
        <translation>Nakijken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Jouw antwoord</translation>
    </message>
    <message>
        <source>Calculator Is Unavailable At This Time</source>
        <translation>De rekenmachine is nu niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Speler:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Toevoegen...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Hernoemen...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>Ver&amp;wijderen...</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plussommen</translation>
    </message>
    <message>
        <source>Addition facts</source>
        <translation>Plussommen</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minsommen</translation>
    </message>
    <message>
        <source>Subtraction facts</source>
        <translation>Minsommen</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Keersommen</translation>
    </message>
    <message>
        <source>Multiplication facts</source>
        <translation>Keersommen</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Deelsommen</translation>
    </message>
    <message>
        <source>Division facts</source>
        <translation>Deelsommen</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Oefeningen</translation>
    </message>
    <message>
        <source>Drill times</source>
        <translation>Tijden van de oefeningen</translation>
    </message>
    <message>
        <source>Settings of the player</source>
        <translation>Instellingen van de speler</translation>
    </message>
    <message>
        <source>Show the &amp;clock while playing</source>
        <translation>&amp;Klok tonen tijdens het spelen</translation>
    </message>
    <message>
        <source>Save &amp;Report...</source>
        <translation>&amp;Verslag opslaan...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xporteren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Extra tries</source>
        <translation>Extra pogingen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Add a Player</source>
        <translation>Speler toevoegen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: a name has 1 to 40 characters, and no two players share one.</source>
        <translation>‘%1’ kan niet worden toegevoegd: een naam heeft 1 tot 40 tekens en twee spelers kunnen niet dezelfde naam hebben.</translation>
    </message>
    <message>
        <source>Rename a Player</source>
        <translation>Speler hernoemen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the new name: a name has 1 to 40 characters, and no two players share one.</source>
        <translation>‘%1’ kan niet de nieuwe naam zijn: een naam heeft 1 tot 40 tekens en twee spelers kunnen niet dezelfde naam hebben.</translation>
    </message>
    <message>
        <source>Remove a Player</source>
        <translation>Speler verwijderen</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>De instellingen konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Verslag opslaan</translation>
    </message>
    <message>
        <source>%1 progress.html</source>
        <translation>%1 voortgang.html</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Webpagina’s (*.html)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 antwoorden.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Remove %1?

This deletes %1&apos;s %2 and every answer in them, for good. It cannot be undone.</source>
        <translation>%1 verwijderen?

Dan worden de oefeningen van %1 (%2) met alle antwoorden erin voorgoed gewist. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>&amp;Fluent within:</source>
        <translation>&amp;Vlot binnen:</translation>
    </message>
    <message>
        <source>Fluent within</source>
        <translation>Vlot binnen</translation>
    </message>
    <message>
        <source>table not set</source>
        <translation>tafel niet gekozen</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconden</translation>
    </message>
    <message>
        <source>C&amp;lass...</source>
        <translation>K&amp;las...</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bewerking</translation>
    </message>
    <message>
        <source>The class&apos;s tables</source>
        <translation>De tafels van de klas</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klas</translation>
    </message>
    <message>
        <source>Change P&amp;IN...</source>
        <translation>P&amp;incode wijzigen...</translation>
    </message>
    <message>
        <source>Set P&amp;IN...</source>
        <translation>P&amp;incode instellen...</translation>
    </message>
    <message>
        <source>&amp;Time limit in the times tables check</source>
        <translation>&amp;Tijdslimiet bij de tafeltoets</translation>
    </message>
    <message>
        <source>Time limit in the times tables check</source>
        <translation>Tijdslimiet bij de tafeltoets</translation>
    </message>
    <message>
        <source>Off: the child answers each question of the check without a time limit.</source>
        <translation>Uit: het kind beantwoordt elke vraag van de toets zonder tijdslimiet.</translation>
    </message>
    <message>
        <source>Export Fact&amp;s CSV...</source>
        <translation>&amp;Sommen-CSV exporteren...</translation>
    </message>
    <message>
        <source>Export facts CSV</source>
        <translation>Sommen-CSV exporteren</translation>
    </message>
    <message>
        <source>Report co&amp;vers:</source>
        <translation>Verslag &amp;omvat:</translation>
    </message>
    <message>
        <source>Report covers</source>
        <translation>Verslag omvat</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>Laatste 4 weken</translation>
    </message>
    <message>
        <source>All drills</source>
        <translation>Alle oefeningen</translation>
    </message>
    <message>
        <source>Export Facts CSV</source>
        <translation>Sommen-CSV exporteren</translation>
    </message>
    <message>
        <source>%1 facts.csv</source>
        <translation>%1 sommen.csv</translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message>
        <source>&amp;Review Them</source>
        <translation>&amp;Herhalen</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Niet nu</translation>
    </message>
</context>
<context>
    <name>frmStartMultiply</name>
    <message>
        <source>Choose the numbers to use</source>
        <translation>Kies de getallen</translation>
    </message>
    <message>
        <source>1st - 3rd Grade</source>
        <translation>Groep 3 - 5</translation>
    </message>
    <message>
        <source>4th - 6th Grade</source>
        <translation>Groep 6 - 8</translation>
    </message>
    <message>
        <source>Choose an Order</source>
        <translation>Kies een volgorde</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Op volgorde</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Door elkaar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>You need to choose the numbers to use.</source>
        <translation>Je moet de getallen kiezen.</translation>
    </message>
    <message>
        <source>You need to select an order.</source>
        <translation>Je moet een volgorde kiezen.</translation>
    </message>
    <message>
        <source>Times Tables &amp;Check</source>
        <translation>&amp;Tafeltoets</translation>
    </message>
</context>
<context>
    <name>frmTimeEnd</name>
    <message>
        <source>Start Over</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Division Table</source>
        <translation>Deeltafels</translation>
    </message>
    <message>
        <source>Multiplication Table</source>
        <translation>Keertafels</translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation>Wil je nu stoppen?</translation>
    </message>
    <message>
        <source>Practise These</source>
        <translation>Deze oefenen</translation>
    </message>
</context>
<context>
    <name>frmWhoIsPlaying</name>
    <message>
        <source>Who is playing?</source>
        <translation>Wie speelt er?</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klas %1</translation>
    </message>
</context>
</TS>
