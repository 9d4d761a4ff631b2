<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AdultLeave</name>
    <message>
        <source>That PIN is not right.</source>
        <translation>Quel PIN non è giusto.</translation>
    </message>
    <message>
        <source>The PIN could not be saved in the settings.</source>
        <translation>Non è stato possibile salvare il PIN nelle impostazioni.</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Appeal</name>
    <message>
        <source>Numbrio is free. If it helps your child, please support its makers with a voluntary contribution.</source>
        <translation>Numbrio è gratuito. Se aiuta suo figlio, sostenga gli autori di Numbrio con un contributo volontario.</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>The Numbrio developers</source>
        <translation>Gli sviluppatori di Numbrio</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Drills a child in the arithmetic tables and keeps a record of the answers.</source>
        <translation>Fa esercitare un bambino sulle tabelline e tiene un registro delle risposte.</translation>
    </message>
    <message>
        <source>Keep the record of answers in &lt;folder&gt;, on this computer or a USB stick (not in a shared network folder).</source>
        <translation>Tiene il registro delle risposte in &lt;cartella&gt;, su questo computer o su una chiavetta USB (non in una cartella condivisa in rete).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argomento inatteso: %1</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir richiede una cartella.</translation>
    </message>
    <message>
        <source>--player needs a name.</source>
        <translation>--player richiede un nome.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 richiede un nome di file.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 è indicato più di una volta.</translation>
    </message>
    <message>
        <source>Numbrio knows no folder for the record here; name one with --data-dir.</source>
        <translation>Numbrio non conosce qui nessuna cartella per il registro; indicarne una con --data-dir.</translation>
    </message>
    <message>
        <source>--report and --export-csv name the same file.</source>
        <translation>--report e --export-csv indicano lo stesso file.</translation>
    </message>
    <message>
        <source>Join the class that shares through &lt;folder&gt; (a school share, a synced folder or a USB stick) at start, unless this record is in a class already. It only joins a class that a teacher started there.</source>
        <translation>All’avvio, unirsi alla classe che condivide tramite &lt;cartella&gt; (una condivisione della scuola, una cartella sincronizzata o una chiavetta USB), a meno che questo registro sia già in una classe. Si unisce solo a una classe creata lì da un insegnante.</translation>
    </message>
    <message>
        <source>--class-folder needs a folder.</source>
        <translation>--class-folder richiede una cartella.</translation>
    </message>
    <message>
        <source>%1 and %2 name the same file.</source>
        <translation>%1 e %2 indicano lo stesso file.</translation>
    </message>
    <message>
        <source>--class-folder goes with the window, not with --report or --export-csv.</source>
        <translation>--class-folder va con la finestra, non con --report o --export-csv.</translation>
    </message>
    <message>
        <source>--class goes with --export-csv or --export-facts-csv.</source>
        <translation>--class va con --export-csv o --export-facts-csv.</translation>
    </message>
    <message>
        <source>--class writes every child of the class; leave out --player.</source>
        <translation>--class scrive ogni bambino della classe; togliere --player.</translation>
    </message>
    <message>
        <source>--player goes with --report, --export-csv or --export-facts-csv.</source>
        <translation>--player va con --report, --export-csv o --export-facts-csv.</translation>
    </message>
</context>
<context>
    <name>FrmStartDivide</name>
    <message>
        <source>Choose the numbers to use</source>
        <translation>Scegli i numeri</translation>
    </message>
    <message>
        <source>1st - 3rd Grade</source>
        <translation>Dalla 1ª alla 3ª</translation>
    </message>
    <message>
        <source>4th - 6th Grade</source>
        <translation>Dalla 4ª alla 1ª media</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>it is neither a file nor a pipe</source>
        <translation>non è né un file né una pipe</translation>
    </message>
    <message>
        <source>%1 is the record of answers or one of its files: write to another file.</source>
        <translation>%1 è il registro delle risposte o uno dei suoi file: scrivere in un altro file.</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Adult PIN</source>
        <translation>PIN dell’adulto</translation>
    </message>
    <message>
        <source>This is for an adult. Type the PIN to go on.</source>
        <translation>Questo è per un adulto. Digitate il PIN per continuare.</translation>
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
        <translation>Scegliete un PIN di 4–8 cifre. Verrà chiesto per aggiungere, rinominare e rimuovere giocatori e per cambiarne le impostazioni.</translation>
    </message>
    <message>
        <source>&amp;New PIN:</source>
        <translation>&amp;Nuovo PIN:</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nuovo PIN</translation>
    </message>
    <message>
        <source>Re&amp;peat it:</source>
        <translation>&amp;Ripetetelo:</translation>
    </message>
    <message>
        <source>Repeat the new PIN</source>
        <translation>Ripeti il nuovo PIN</translation>
    </message>
    <message>
        <source>&amp;Remove the PIN</source>
        <translation>&amp;Rimuovi il PIN</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Un PIN ha da 4 a 8 cifre.</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>I due PIN non sono uguali.</translation>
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
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>Numbrio could not read its record of answers, so it has started a new one. The old file has been kept, unchanged, as:
%1</source>
        <translation>Numbrio non è riuscito a leggere il suo registro delle risposte, quindi ne ha iniziato uno nuovo. Il vecchio file è stato conservato, senza modifiche, come:
%1</translation>
    </message>
    <message>
        <source>The record of answers in %1 was written by a newer version of Numbrio, so this version leaves it as it is. The drills work as always, but answers are not kept until Numbrio is updated.</source>
        <translation>Il registro delle risposte in %1 è stato scritto da una versione più recente di Numbrio, quindi questa versione lo lascia com&apos;è. Gli esercizi funzionano come sempre, ma le risposte non vengono salvate finché Numbrio non viene aggiornato.</translation>
    </message>
    <message>
        <source>Numbrio cannot save answers in %1: the folder cannot be written, the disk is full, or another program is holding the file. The drills work as always, but answers are not kept until Numbrio is started again. What was saved before is safe.</source>
        <translation>Numbrio non può salvare le risposte in %1: la cartella non è scrivibile, il disco è pieno oppure un altro programma sta bloccando il file. Gli esercizi funzionano come sempre, ma le risposte non vengono salvate finché Numbrio non viene riavviato. Quello che è stato salvato prima è al sicuro.</translation>
    </message>
    <message>
        <source>The file %1 is not a Numbrio record of answers: another program may have put it there. Numbrio has not changed it; it has been kept, unchanged, as:
%2
and a new record has been started.</source>
        <translation>Il file %1 non è un registro delle risposte di Numbrio: forse un altro programma lo ha messo lì. Numbrio non lo ha modificato; è stato conservato, senza modifiche, come:
%2
ed è stato iniziato un nuovo registro.</translation>
    </message>
    <message>
        <source>Another program is holding the record of answers in %1, so Numbrio cannot save answers in it. The drills work as always, but answers are not kept until Numbrio is started again. What was saved before is safe.</source>
        <translation>Un altro programma sta bloccando il registro delle risposte in %1, quindi Numbrio non può salvarvi le risposte. Gli esercizi funzionano come sempre, ma le risposte non vengono salvate finché Numbrio non viene riavviato. Quello che è stato salvato prima è al sicuro.</translation>
    </message>
    <message>
        <source>Numbrio could not read its record of answers in %1. What could not be read is not shown; the file is left as it is.</source>
        <translation>Numbrio non è riuscito a leggere il suo registro delle risposte in %1. Ciò che non è stato possibile leggere non viene mostrato; il file resta com&apos;è.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>The record has no player yet.</source>
        <translation>Non c’è ancora nessun giocatore.</translation>
    </message>
    <message>
        <source>Name a player with --player; the record has: %1</source>
        <translation>Indicare un giocatore con --player; ci sono: %1</translation>
    </message>
    <message>
        <source>No player named &quot;%1&quot;; the record has: %2</source>
        <translation>Nessun giocatore si chiama «%1»; ci sono: %2</translation>
    </message>
    <message>
        <source>Write a player&apos;s progress report, an HTML page, to &lt;file&gt; and exit.</source>
        <translation>Scrivere il resoconto dei progressi di un giocatore, una pagina HTML, in &lt;file&gt; e uscire.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Write every answer of a player, as CSV, to &lt;file&gt; and exit.</source>
        <translation>Scrivere tutte le risposte di un giocatore, in CSV, in &lt;file&gt; e uscire.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>Numbrio has no record of any player here: there is no %1.</source>
        <translation>Numbrio non ha qui nessun registro di giocatori: %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Numbrio; update Numbrio to read it. The file is left as it is.</source>
        <translation>%1 è stato scritto da una versione più recente di Numbrio; aggiornare Numbrio per leggerlo. Il file resta com’è.</translation>
    </message>
    <message>
        <source>%1 is damaged: Numbrio cannot read it.</source>
        <translation>%1 è danneggiato: Numbrio non può leggerlo.</translation>
    </message>
    <message>
        <source>%1 is not a Numbrio record.</source>
        <translation>%1 non è un registro di Numbrio.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it. Try again in a moment.</source>
        <translation>%1 è occupato: un altro programma lo trattiene. Riprovare tra un momento.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Write the report of the class this record belongs to, an HTML page, to &lt;file&gt; and exit.</source>
        <translation>Scrivere il resoconto della classe di questo registro, una pagina HTML, in &lt;file&gt; e uscire.</translation>
    </message>
    <message>
        <source>%1 belongs to no class: it has no class report or class CSV.</source>
        <translation>%1 non appartiene a nessuna classe: non ha resoconto né CSV di classe.</translation>
    </message>
    <message>
        <source>Write where a player stands with each fact asked, as CSV, to &lt;file&gt; and exit.</source>
        <translation>Scrivere a che punto è un giocatore con ogni operazione chiesta, in CSV, in &lt;file&gt; e uscire.</translation>
    </message>
    <message>
        <source>With --export-csv or --export-facts-csv: write every child of the class, each line led by the child&apos;s name and UUID.</source>
        <translation>Con --export-csv o --export-facts-csv: scrivere ogni bambino della classe, ogni riga aperta dal nome e dall’UUID del bambino.</translation>
    </message>
    <message>
        <source>With --report or --class-report: the drills of the last &lt;weeks&gt; weeks (4 unless told).</source>
        <translation>Con --report o --class-report: gli esercizi delle ultime &lt;settimane&gt; settimane (4 se non indicato).</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>settimane</translation>
    </message>
    <message>
        <source>With --report or --class-report: every drill of the record.</source>
        <translation>Con --report o --class-report: tutti gli esercizi del registro.</translation>
    </message>
    <message>
        <source>The player of --report, --export-csv and --export-facts-csv; needed when there are several.</source>
        <translation>Il giocatore di --report, --export-csv e --export-facts-csv; necessario se ce ne sono più d’uno.</translation>
    </message>
    <message>
        <source>--weeks and --all go with --report or --class-report.</source>
        <translation>--weeks e --all vanno con --report o --class-report.</translation>
    </message>
    <message>
        <source>Give --weeks or --all, not both.</source>
        <translation>--weeks o --all, non entrambi.</translation>
    </message>
    <message>
        <source>--weeks needs a whole number of weeks from 1, not &quot;%1&quot;.</source>
        <translation>--weeks vuole un numero intero di settimane da 1, non «%1».</translation>
    </message>
</context>
<context>
    <name>SetupForm</name>
    <message>
        <source>Tables set for %1: %2. The numbers chosen do not go that far. Choose larger numbers, or change the tables in Progress.</source>
        <translation>Tabelline scelte per %1: %2. I numeri scelti non arrivano fin lì. Scegli numeri più grandi, oppure cambia le tabelline in Progressi.</translation>
    </message>
    <message>
        <source>Tables set for %1: %2. No numbers of this drill go that far. Change the tables in Progress.</source>
        <translation>Tabelline scelte per %1: %2. Nessun numero di questo esercizio arriva fin lì. Cambia le tabelline in Progressi.</translation>
    </message>
</context>
<context>
    <name>SummaryView</name>
    <message>
        <source>The last two weeks</source>
        <comment>the summary above Progress, named for a screen reader</comment>
        <translation>Le ultime due settimane</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a day of the calendar strip: %1 the date, %2 the time practised, &quot;25 minutes&quot;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not practised</source>
        <comment>a day of the calendar strip: %1 the date</comment>
        <translation>%1: non esercitato</translation>
    </message>
    <message numerus="yes">
        <source>Practised on %n of the last 14 days: %1</source>
        <comment>the calendar strip read aloud: %1 the days, &quot;Monday, 1 December 2026; Tuesday, 2 December 2026&quot;</comment>
        <translation>
            <numerusform>Esercitato %n degli ultimi 14 giorni: %1</numerusform>
            <numerusform>Esercitato %n degli ultimi 14 giorni: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TablePicker</name>
    <message>
        <source>Tables practised</source>
        <translation>Tabelline esercitate</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tabellina del %1</translation>
    </message>
    <message>
        <source>A&amp;ll tables</source>
        <translation>&amp;Tutte le tabelline</translation>
    </message>
    <message>
        <source>None ticked: all tables are practised. Tick tables to practise only those.</source>
        <translation>Nessuna spuntata: si esercitano tutte le tabelline. Spunta delle tabelline per esercitare solo quelle.</translation>
    </message>
    <message>
        <source>Only the ticked tables are drilled and reviewed, each fact both ways round. None ticked: all tables.</source>
        <translation>Solo le tabelline spuntate vengono esercitate e riviste, ogni operazione nei due sensi. Nessuna spuntata: tutte le tabelline.</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>You need to enter a number!</source>
        <comment>warning: the answer is empty or not a number</comment>
        <translation>Devi scrivere un numero!</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <comment>warning: the answer is wrong</comment>
        <translation>Riprova!</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>a time: &quot;1 minute&quot;, &quot;2 minutes&quot;</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>a time: &quot;1 second&quot;, &quot;2 seconds&quot;</comment>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n extra try(s)</source>
        <comment>the wrong answers of a drill: &quot;1 extra try&quot;, &quot;2 extra tries&quot;</comment>
        <translation>
            <numerusform>%n tentativo in più</numerusform>
            <numerusform>%n tentativi in più</numerusform>
        </translation>
    </message>
    <message>
        <source>It took you %1 and %2
and %3
to complete your Numbrio.</source>
        <comment>the results screen, three lines: %1 &quot;2 minutes&quot;, %2 &quot;5 seconds&quot;, %3 &quot;1 extra try&quot;</comment>
        <translation>Ci hai messo %1 e %2,
con %3,
per completare il tuo Numbrio.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the clock, read to a blind child: %1 &quot;1 minute&quot;, %2 &quot;15 seconds&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <comment>a question read aloud: 5 + 1</comment>
        <translation>%1 più %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <comment>a question read aloud: 9 - 2</comment>
        <translation>%1 meno %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <comment>a question read aloud: 7 X 8</comment>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <comment>a question read aloud: 12 / 3</comment>
        <translation>%1 diviso %2</translation>
    </message>
    <message>
        <source>Numbers 1 - 5</source>
        <comment>a level: the tables up to 5</comment>
        <translation>Numeri da 1 a 5</translation>
    </message>
    <message>
        <source>Numbers 1 - 10</source>
        <comment>a level: the tables up to 10</comment>
        <translation>Numeri da 1 a 10</translation>
    </message>
    <message>
        <source>Numbers 1- 12</source>
        <comment>a level: the tables up to 12 (the English lacks a blank)</comment>
        <translation>Numeri da 1 a 12</translation>
    </message>
    <message>
        <source>Numbers 1 - 20</source>
        <comment>a level: the tables up to 20</comment>
        <translation>Numeri da 1 a 20</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>the last line under a list of missed facts such as &quot;7 X 8 = 56&quot;, counting the ones not listed (always 2 or more); also read aloud at the end of the list</comment>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <comment>a missed fact with its answer, read aloud: %1 &quot;7 times 8&quot;, %2 &quot;56&quot;</comment>
        <translation>%1 fa %2</translation>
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
        <translation>sicuro</translation>
    </message>
    <message>
        <source>slow</source>
        <comment>a fact&apos;s standing: right, but not yet quick</comment>
        <translation>lento</translation>
    </message>
    <message>
        <source>missed</source>
        <comment>a fact&apos;s standing: wrong at its latest try</comment>
        <translation>sbagliato</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <comment>a fact&apos;s standing: never asked</comment>
        <translation>non ancora chiesto</translation>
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
            <numerusform>%n sicuro</numerusform>
            <numerusform>%n sicuri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slow</source>
        <comment>above the grid: how many facts are slow</comment>
        <translation>
            <numerusform>%n lento</numerusform>
            <numerusform>%n lenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <comment>above the grid: how many facts are missed</comment>
        <translation>
            <numerusform>%n sbagliato</numerusform>
            <numerusform>%n sbagliati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not yet asked</source>
        <comment>above the grid: how many facts were never asked</comment>
        <translation>
            <numerusform>%n non ancora chiesto</numerusform>
            <numerusform>%n non ancora chiesti</numerusform>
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
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <comment>a table in the drills list</comment>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <comment>a table in the drills list</comment>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Division</source>
        <comment>a table in the drills list</comment>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the numbers of a drill: %1 its top number</comment>
        <translation>fino a %1</translation>
    </message>
    <message>
        <source>in order</source>
        <comment>the order of a drill&apos;s questions</comment>
        <translation>in ordine</translation>
    </message>
    <message>
        <source>random</source>
        <comment>the order of a drill&apos;s questions</comment>
        <translation>a caso</translation>
    </message>
    <message>
        <source>practice</source>
        <comment>a note in the drills list: a round of missed facts</comment>
        <translation>ripasso</translation>
    </message>
    <message>
        <source>review</source>
        <comment>a note in the drills list: a review round</comment>
        <translation>revisione</translation>
    </message>
    <message>
        <source>left early</source>
        <comment>a note in the drills list: the child pressed Exit</comment>
        <translation>lasciato prima</translation>
    </message>
    <message>
        <source>First time %1, best %2, latest %3.</source>
        <comment>the chart of drill times in words: %1, %2, %3 times such as &quot;2:05&quot;</comment>
        <translation>Primo tempo %1, migliore %2, ultimo %3.</translation>
    </message>
    <message>
        <source>No finished drill of this table yet.</source>
        <comment>the chart of drill times, empty</comment>
        <translation>Ancora nessun esercizio finito di questa tabellina.</translation>
    </message>
    <message>
        <source>Numbrio: %1&apos;s progress</source>
        <comment>the saved report&apos;s title: %1 the player&apos;s name</comment>
        <translation>Numbrio: progressi di %1</translation>
    </message>
    <message>
        <source>Written %1</source>
        <comment>the saved report: %1 the date and time it was saved</comment>
        <translation>Scritto il %1</translation>
    </message>
    <message>
        <source>Drills</source>
        <comment>the saved report: heading of the drills</comment>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>No drills yet.</source>
        <comment>the saved report, without drills</comment>
        <translation>Ancora nessun esercizio.</translation>
    </message>
    <message>
        <source>%1 up to %2: drill times</source>
        <comment>the saved report: heading of a chart, %1 &quot;Multiplication&quot;, %2 &quot;12&quot;</comment>
        <translation>%1 fino a %2: tempi</translation>
    </message>
    <message numerus="yes">
        <source>%n drill(s)</source>
        <comment>how many drills a player has: &quot;1 drill&quot;, &quot;2 drills&quot;</comment>
        <translation>
            <numerusform>%n esercizio</numerusform>
            <numerusform>%n esercizi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <comment>above the grid: how many facts are due for review today</comment>
        <translation>
            <numerusform>%n da rivedere oggi</numerusform>
            <numerusform>%n da rivedere oggi</numerusform>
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
        <translation>%1, da rivedere oggi</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>the legend of the grid: the mark of a fact due for review today</comment>
        <translation>da rivedere oggi</translation>
    </message>
    <message numerus="yes">
        <source>Welcome back! Today&apos;s review: %n fact(s).</source>
        <comment>the greeting at start when facts are due for review: &quot;Welcome back! Today&apos;s review: 10 facts.&quot; (10 at most)</comment>
        <translation>
            <numerusform>Ciao di nuovo! Revisione di oggi: %n operazione.</numerusform>
            <numerusform>Ciao di nuovo! Revisione di oggi: %n operazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, comes back on %2</source>
        <comment>a cell of the progress grid, read aloud and as its tooltip: %1 &quot;7 times 8: fluent&quot;, %2 the date it is asked again in a review</comment>
        <translation>%1, torna il %2</translation>
    </message>
    <message>
        <source>%1, not set</source>
        <comment>a cell of the progress grid whose tables are not set for the child, read aloud: %1 &quot;7 times 8: fluent&quot;</comment>
        <translation>%1, non scelto</translation>
    </message>
    <message numerus="yes">
        <source>Due for review today: %n fact(s) in all.</source>
        <comment>for the adult in Progress: the facts of every operation due today</comment>
        <translation>
            <numerusform>Da rivedere oggi: %n operazione in tutto.</numerusform>
            <numerusform>Da rivedere oggi: %n operazioni in tutto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>the drill screen during a review: how many facts are left to do</comment>
        <translation>
            <numerusform>manca %n</numerusform>
            <numerusform>mancano %n</numerusform>
        </translation>
    </message>
    <message>
        <source>New: %1 came quick and clean</source>
        <comment>beneath the results: facts that became fluent in this drill, %1 &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>Nuovo: %1, veloce e senza errori</translation>
    </message>
    <message>
        <source>Review done! %1 came back quick and clean.</source>
        <comment>beneath the results of a review: %1 the facts answered at once and quickly, &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>Revisione finita! %1, veloce e senza errori.</translation>
    </message>
    <message>
        <source>Review done! Well tried: these facts come back tomorrow.</source>
        <comment>beneath the results of a review in which no fact was answered at once and quickly</comment>
        <translation>Revisione finita! Bel tentativo: queste operazioni tornano domani.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the end of a list of facts: &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>%1 e %2</translation>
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
            <numerusform>%n altra</numerusform>
            <numerusform>altre %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kept after a rest of two weeks or more: %1 of %n fluent fact(s) re-checked stayed fluent.</source>
        <comment>for the adult: fluent facts asked again after resting 14 days or more, %1 how many of them were still fluent</comment>
        <translation>
            <numerusform>Richieste di nuovo dopo una pausa di due settimane o più: %n operazione sicura; ancora sicure: %1.</numerusform>
            <numerusform>Richieste di nuovo dopo una pausa di due settimane o più: %n operazioni sicure; ancora sicure: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No fluent fact has been re-checked after a rest of two weeks yet.</source>
        <comment>for the adult: no fluent fact has been asked again after resting 14 days or more</comment>
        <translation>Nessuna operazione sicura è stata ancora richiesta dopo due settimane di pausa.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in %1.</source>
        <comment>the adult&apos;s PIN was typed wrong five times: %1 the time left, &quot;1 minute&quot; or &quot;40 seconds&quot;</comment>
        <translation>Troppi PIN sbagliati. Riprovate tra %1.</translation>
    </message>
    <message>
        <source>%1 plus table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of addition, %1 the table &quot;7&quot;</comment>
        <translation>tabellina dell’addizione del %1</translation>
    </message>
    <message>
        <source>%1 minus table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of subtraction, %1 the table &quot;7&quot;</comment>
        <translation>tabellina della sottrazione del %1</translation>
    </message>
    <message>
        <source>%1 times table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of multiplication, %1 the table &quot;7&quot;</comment>
        <translation>tabellina del %1</translation>
    </message>
    <message>
        <source>%1 division table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of division, %1 the table &quot;7&quot;</comment>
        <translation>tabellina della divisione per %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: %3 of %n fluent</source>
        <comment>a cell of the class&apos;s heat map read aloud: %1 the child, %2 &quot;7 times table&quot;, %3 how many of the table&apos;s %n facts are fluent</comment>
        <translation>
            <numerusform>%1, %2: %3 su %n sicura</numerusform>
            <numerusform>%1, %2: %3 su %n sicure</numerusform>
        </translation>
    </message>
    <message>
        <source>Child</source>
        <comment>the class&apos;s heat map: heading of the children&apos;s names</comment>
        <translation>Bambino</translation>
    </message>
    <message>
        <source>Last practised</source>
        <comment>the class&apos;s heat map: heading of the day each child last practised</comment>
        <translation>Ultimo esercizio</translation>
    </message>
    <message>
        <source>This week</source>
        <comment>the class&apos;s heat map: heading of the time each child practised this week</comment>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>never</source>
        <comment>the class&apos;s heat map: the day a child last practised, for a child with no drill</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>%1, last practised: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 the day or &quot;never&quot;</comment>
        <translation>%1, ultimo esercizio: %2</translation>
    </message>
    <message>
        <source>%1, this week: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 the time practised this week, &quot;25 minutes&quot;</comment>
        <translation>%1, questa settimana: %2</translation>
    </message>
    <message>
        <source>Numbrio: the class&apos;s progress</source>
        <comment>the class report&apos;s title</comment>
        <translation>Numbrio: i progressi della classe</translation>
    </message>
    <message>
        <source>Share of each table&apos;s facts that are fluent:</source>
        <comment>the legend of the class&apos;s heat map, before its colours</comment>
        <translation>Quota delle operazioni sicure di ogni tabellina:</translation>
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
        <translation>Prova delle tabelline</translation>
    </message>
    <message>
        <source>Times tables check scores</source>
        <comment>the heading of the chart of times tables check scores</comment>
        <translation>Punteggi della prova delle tabelline</translation>
    </message>
    <message>
        <source>Questions right</source>
        <comment>the side of the chart of times tables check scores</comment>
        <translation>Domande giuste</translation>
    </message>
    <message>
        <source>Day of the check</source>
        <comment>the bottom of the chart of times tables check scores</comment>
        <translation>Giorno della prova</translation>
    </message>
    <message>
        <source>%1 out of %2 on %3</source>
        <comment>a times tables check&apos;s score in words: %1 questions right, %2 asked, %3 the day, &quot;3 March&quot;</comment>
        <translation>%1 su %2 il %3</translation>
    </message>
    <message>
        <source>Times tables check: %1</source>
        <comment>the check&apos;s scores in words, read aloud and in the report: %1 the latest scores, newest first, &quot;21 out of 25 on 3 March, 18 out of 25 on 24 February&quot;</comment>
        <translation>Prova delle tabelline: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>the saved report: the days it covers, %1 the first and %2 the last date</comment>
        <translation>dal %1 al %2</translation>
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
        <translation>Nessun esercizio dal %1 al %2.</translation>
    </message>
    <message>
        <source>No table was practised in these weeks, so no grid is shown.</source>
        <comment>the saved report: no drill in the days it covers, so no fact grid</comment>
        <translation>In queste settimane non è stata esercitata nessuna tabellina, quindi non è mostrata nessuna griglia.</translation>
    </message>
    <message>
        <source>How to read it: the row is the number taken away, the column the answer. Row 5, column 7: 12 − 5 = 7.</source>
        <comment>the saved report: beside the subtraction grid</comment>
        <translation>Come leggerla: la riga è il numero tolto, la colonna il risultato. Riga 5, colonna 7: 12 − 5 = 7.</translation>
    </message>
    <message>
        <source>How to read it: the row is the number divided by, the column the answer. Row 4, column 5: 20 ÷ 4 = 5.</source>
        <comment>the saved report: beside the division grid</comment>
        <translation>Come leggerla: la riga è il divisore, la colonna il risultato. Riga 4, colonna 5: 20 ÷ 4 = 5.</translation>
    </message>
    <message>
        <source>All on %1, so there is no chart yet. %2</source>
        <comment>the saved report: the drills of a chart fell on one day, %1 the date, %2 &quot;First time 3:05, best 2:10, latest 2:20.&quot;</comment>
        <translation>Tutto il %1, quindi non c’è ancora un grafico. %2</translation>
    </message>
    <message>
        <source>Time of the drill (minutes:seconds)</source>
        <comment>the saved report: the upright axis of a chart of drill times</comment>
        <translation>Tempo dell’esercizio (minuti:secondi)</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>the saved report: the axis of a chart along the days</comment>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>No fluent fact was re-checked after a rest of two weeks or more in these weeks.</source>
        <comment>the saved report: no fact asked again after a long rest in the days it covers</comment>
        <translation>In queste settimane nessuna operazione sicura è stata ricontrollata dopo una pausa di due settimane o più.</translation>
    </message>
    <message>
        <source>Latest check</source>
        <comment>the heading of each child&apos;s latest times tables check score</comment>
        <translation>Ultima prova</translation>
    </message>
    <message>
        <source>none yet</source>
        <comment>a child who has not done a times tables check</comment>
        <translation>nessuna ancora</translation>
    </message>
    <message>
        <source>%1, latest times tables check: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 &quot;21 out of 25 on 3 March&quot; or &quot;none yet&quot;</comment>
        <translation>%1, ultima prova delle tabelline: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <comment>the times tables check, read aloud when the child asks: the time left for the question</comment>
        <translation>
            <numerusform>resta %n secondo</numerusform>
            <numerusform>restano %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>a time: &quot;1 hour&quot;, &quot;2 hours&quot;</comment>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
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
            <numerusform>Esercitato %n degli ultimi 14 giorni, %1 in tutto.</numerusform>
            <numerusform>Esercitato %n degli ultimi 14 giorni, %1 in tutto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not practised in the last 14 days.</source>
        <comment>the summary above Progress: no drill in 14 days</comment>
        <translation>Nessun esercizio negli ultimi 14 giorni.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n fluent (%2 two weeks ago)</source>
        <comment>the summary above Progress: %1 &quot;Multiplication&quot;, %n its fluent facts now, %2 how many were fluent 14 days ago</comment>
        <translation>
            <numerusform>%1: %n sicura (%2 due settimane fa)</numerusform>
            <numerusform>%1: %n sicure (%2 due settimane fa)</numerusform>
        </translation>
    </message>
    <message>
        <source>Next to practise: %1</source>
        <comment>the summary above Progress: %1 the facts that would help most, &quot;7 × 8, 6 × 7 and 9 × 4&quot;</comment>
        <translation>Da esercitare ora: %1</translation>
    </message>
    <message>
        <source>Next to practise: nothing missed, slow or due just now.</source>
        <comment>the summary above Progress, when no fact needs practice</comment>
        <translation>Da esercitare ora: niente di sbagliato, lento o da rivedere per adesso.</translation>
    </message>
    <message>
        <source>Fluent: right at the first try, on their own, within %1, in 2 of their last 3 tries.</source>
        <comment>a standing explained in words: %1 the child&apos;s time for a fluent answer, &quot;6 seconds&quot;</comment>
        <translation>Sicuro: giusto al primo tentativo, senza aiuto, entro %1, in 2 degli ultimi 3 tentativi.</translation>
    </message>
    <message>
        <source>Slow: right at the first try last time, but not yet quick and on their own in 2 of their last 3 tries.</source>
        <comment>a standing explained in words</comment>
        <translation>Lento: giusto al primo tentativo l’ultima volta, ma non ancora veloce e senza aiuto in 2 degli ultimi 3 tentativi.</translation>
    </message>
    <message>
        <source>Missed: the last try was wrong or not finished.</source>
        <comment>a standing explained in words</comment>
        <translation>Sbagliato: l’ultimo tentativo era sbagliato o non finito.</translation>
    </message>
    <message>
        <source>Not yet asked: no drill has asked it so far.</source>
        <comment>a standing explained in words</comment>
        <translation>Non ancora chiesto: nessun esercizio l’ha ancora chiesto.</translation>
    </message>
    <message>
        <source>Due (%1): comes back in a review today.</source>
        <comment>a mark explained in words: %1 the mark of a fact due for review, an arrow coming round</comment>
        <translation>Da rivedere (%1): torna oggi in una revisione.</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <comment>a times tables check&apos;s score on the chart of scores: %1 questions right, %2 questions asked</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <comment>a note in the drills list: a times tables check&apos;s score, %1 questions right, %2 questions asked</comment>
        <translation>%1 su %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>This program is designed to help your child learn  their Numbrio through rote memorization.   The program will time them so they can see how long it took them to complete all the math problems.  The faster they can do them, the better they know their math.</source>
        <translation>Questo programma aiuta suo figlio a imparare a memoria, con Numbrio, addizioni, sottrazioni, moltiplicazioni e divisioni. Il programma misura il tempo, così il bambino vede quanto ci ha messo a fare tutti i calcoli. Più è veloce, meglio conosce la matematica.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info di &amp;sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili al momento</translation>
    </message>
</context>
<context>
    <name>frmCheck</name>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo rimasto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Practise These</source>
        <translation>Ripassa queste</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Practice %1 of %2</source>
        <translation>Allenamento %1 di %2</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Domanda %1 di %2</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Prova di allenamento</translation>
    </message>
    <message>
        <source>The check begins</source>
        <translation>Comincia la prova</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Senza limite di tempo</translation>
    </message>
    <message>
        <source>Between questions</source>
        <translation>Tra una domanda e l’altra</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation>Vuoi uscire adesso?</translation>
    </message>
    <message>
        <source>Times Tables Check</source>
        <translation>Prova delle tabelline</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>Choose a Table</source>
        <translation>Scegli un&apos;operazione</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You need to choose
Addition, Subtraction, Multiplication or Division.</source>
        <translation>Devi scegliere
Addizione, Sottrazione, Moltiplicazione o Divisione.</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progressi</translation>
    </message>
</context>
<context>
    <name>frmClass</name>
    <message>
        <source>could not be read (half copied, or damaged)</source>
        <translation>illeggibile (copiato a metà, o danneggiato)</translation>
    </message>
    <message>
        <source>written by a newer Numbrio</source>
        <translation>scritto da un Numbrio più recente</translation>
    </message>
    <message>
        <source>a class list from a computer that may not change it</source>
        <translation>un elenco della classe da un computer che non può modificarlo</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>This computer has joined the class in this folder. It shares its answers with the class from now on.</source>
        <translation>Questo computer si è unito alla classe di questa cartella. Da ora condivide le sue risposte con la classe.</translation>
    </message>
    <message>
        <source>A class was started in this folder, and this computer is its teacher&apos;s computer: the children on it are the class. Give the folder to the other computers of the class to join.</source>
        <translation>In questa cartella è stata creata una classe, e questo computer è quello dell’insegnante: i bambini che contiene sono la classe. Date la cartella agli altri computer della classe perché si uniscano.</translation>
    </message>
    <message>
        <source>The folder could not be read or written. Check that this computer can reach it, then try again.</source>
        <translation>Non è stato possibile leggere o scrivere la cartella. Controllate che questo computer la raggiunga, poi riprovate.</translation>
    </message>
    <message>
        <source>This computer is in another class. Leave that class first.</source>
        <translation>Questo computer è in un’altra classe. Lasciate prima quella classe.</translation>
    </message>
    <message>
        <source>Numbrio cannot write its record on this computer, so it cannot join a class.</source>
        <translation>Numbrio non può scrivere il suo registro su questo computer, quindi non può unirsi a una classe.</translation>
    </message>
    <message>
        <source>The class folder could not be reached. Answers are kept on this computer and shared when it can be reached again.</source>
        <translation>Non è stato possibile raggiungere la cartella della classe. Le risposte restano su questo computer e vengono condivise quando sarà di nuovo raggiungibile.</translation>
    </message>
    <message>
        <source>This computer has not shared with the class yet.</source>
        <translation>Questo computer non ha ancora condiviso con la classe.</translation>
    </message>
    <message>
        <source>Last shared with the class: %1</source>
        <translation>Ultima condivisione con la classe: %1</translation>
    </message>
    <message>
        <source>Children on this computer and in the class</source>
        <translation>Bambini su questo computer e nella classe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Join a class</source>
        <translation>Unirsi a una classe</translation>
    </message>
    <message>
        <source>Class folder</source>
        <translation>Cartella della classe</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Scegli la &amp;cartella...</translation>
    </message>
    <message>
        <source>&amp;Start a class here (the folder holds none yet)</source>
        <translation>&amp;Crea qui una classe (la cartella non ne contiene ancora)</translation>
    </message>
    <message>
        <source>Class &amp;name:</source>
        <translation>&amp;Nome della classe:</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>Nome della classe</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unisciti</translation>
    </message>
    <message>
        <source>Class folder:</source>
        <translation>Cartella della classe:</translation>
    </message>
    <message>
        <source>&amp;Leave the Class...</source>
        <translation>&amp;Lascia la classe...</translation>
    </message>
    <message>
        <source>Add a &amp;Teacher&apos;s Computer...</source>
        <translation>Aggiungi il computer di un &amp;insegnante...</translation>
    </message>
    <message>
        <source>Class folder: %1</source>
        <translation>Cartella della classe: %1</translation>
    </message>
    <message>
        <source>This computer is not in a class.</source>
        <translation>Questo computer non è in una classe.</translation>
    </message>
    <message>
        <source>Class %1. This is its teacher&apos;s computer: its players are the class.</source>
        <translation>Classe %1. Questo è il computer dell’insegnante: i suoi giocatori sono la classe.</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>This computer&apos;s code: %1</source>
        <translation>Codice di questo computer: %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Crea</translation>
    </message>
    <message>
        <source>%1 is on this computer and in the class.</source>
        <translation>%1 è su questo computer e nella classe.</translation>
    </message>
    <message>
        <source>Join Them...</source>
        <translation>&amp;Unisci...</translation>
    </message>
    <message>
        <source>Join %1 of this computer and of the class</source>
        <translation>Unisci %1 di questo computer e della classe</translation>
    </message>
    <message>
        <source>Files in the class folder left out of the last share (tried again at the next):</source>
        <translation>File della cartella della classe esclusi dall’ultima condivisione (ritentati alla prossima):</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Choose the Class Folder</source>
        <translation>Scegli la cartella della classe</translation>
    </message>
    <message>
        <source>Choose the class folder first.</source>
        <translation>Scegliete prima la cartella della classe.</translation>
    </message>
    <message>
        <source>Give the new class a name, such as 3B.</source>
        <translation>Date un nome alla nuova classe, per esempio 3B.</translation>
    </message>
    <message>
        <source>Joining the class...</source>
        <translation>Adesione alla classe...</translation>
    </message>
    <message>
        <source>Leave the class?

This computer stops sharing with the class. Nothing is deleted: its record keeps every answer, and what it shared stays in the class folder.</source>
        <translation>Lasciare la classe?

Questo computer smette di condividere con la classe. Non si cancella nulla: il suo registro conserva ogni risposta, e ciò che ha condiviso resta nella cartella della classe.</translation>
    </message>
    <message>
        <source>Leave the Class</source>
        <translation>Lascia la classe</translation>
    </message>
    <message>
        <source>This computer has left the class.</source>
        <translation>Questo computer ha lasciato la classe.</translation>
    </message>
    <message>
        <source>Add a Teacher&apos;s Computer</source>
        <translation>Aggiungi il computer di un insegnante</translation>
    </message>
    <message>
        <source>That computer&apos;s code (its Class window shows it):</source>
        <translation>Codice di quel computer (lo mostra la sua finestra Classe):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a computer&apos;s code. A code looks like this: %2</source>
        <translation>«%1» non è il codice di un computer. Un codice è fatto così: %2</translation>
    </message>
    <message>
        <source>That computer may now change the class too.</source>
        <translation>Ora anche quel computer può modificare la classe.</translation>
    </message>
    <message>
        <source>That computer could not be added as a teacher&apos;s computer.</source>
        <translation>Non è stato possibile aggiungere quel computer come computer di un insegnante.</translation>
    </message>
    <message>
        <source>%1 could not be found on this computer and in the class.</source>
        <translation>%1 non si trova su questo computer e nella classe.</translation>
    </message>
    <message>
        <source>Is %1 on this computer the same child as %1 in the class?

If so, their answers become one record, on every computer of the class. It cannot be undone.</source>
        <translation>%1 su questo computer è lo stesso bambino di %1 nella classe?

Se sì, le sue risposte diventano un solo registro, su ogni computer della classe. Non si può annullare.</translation>
    </message>
    <message>
        <source>Join Them</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>%1 is one child now, on this computer and in the class.</source>
        <translation>%1 ora è un solo bambino, su questo computer e nella classe.</translation>
    </message>
    <message>
        <source>%1 could not be joined.</source>
        <translation>Non è stato possibile unire %1.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Enter Answer</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Calculator Is Unavailable At This Time</source>
        <translation>La calcolatrice non è disponibile al momento</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Giocatore:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>A&amp;ggiungi...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Ri&amp;nomina...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Rimuovi...</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Addition facts</source>
        <translation>Operazioni di addizione</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Subtraction facts</source>
        <translation>Operazioni di sottrazione</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Multiplication facts</source>
        <translation>Operazioni di moltiplicazione</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Division facts</source>
        <translation>Operazioni di divisione</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Drill times</source>
        <translation>Tempi degli esercizi</translation>
    </message>
    <message>
        <source>Settings of the player</source>
        <translation>Impostazioni del giocatore</translation>
    </message>
    <message>
        <source>Show the &amp;clock while playing</source>
        <translation>Mostra l’&amp;orologio durante il gioco</translation>
    </message>
    <message>
        <source>Save &amp;Report...</source>
        <translation>Salva il &amp;resoconto...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Esporta CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabellina</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Extra tries</source>
        <translation>Tentativi in più</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Add a Player</source>
        <translation>Aggiungi un giocatore</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: a name has 1 to 40 characters, and no two players share one.</source>
        <translation>Impossibile aggiungere «%1»: un nome ha da 1 a 40 caratteri e due giocatori non possono averne uno uguale.</translation>
    </message>
    <message>
        <source>Rename a Player</source>
        <translation>Rinomina un giocatore</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the new name: a name has 1 to 40 characters, and no two players share one.</source>
        <translation>«%1» non può essere il nuovo nome: un nome ha da 1 a 40 caratteri e due giocatori non possono averne uno uguale.</translation>
    </message>
    <message>
        <source>Remove a Player</source>
        <translation>Rimuovi un giocatore</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Impossibile rimuovere %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salva il resoconto</translation>
    </message>
    <message>
        <source>%1 progress.html</source>
        <translation>%1 progressi.html</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Pagine web (*.html)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 risposte.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Remove %1?

This deletes %1&apos;s %2 and every answer in them, for good. It cannot be undone.</source>
        <translation>Rimuovere %1?

Verranno cancellati per sempre gli esercizi di %1 (%2) con tutte le loro risposte. Non si può annullare.</translation>
    </message>
    <message>
        <source>&amp;Fluent within:</source>
        <translation>&amp;Sicuro entro:</translation>
    </message>
    <message>
        <source>Fluent within</source>
        <translation>Sicuro entro</translation>
    </message>
    <message>
        <source>table not set</source>
        <translation>tabellina non scelta</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>C&amp;lass...</source>
        <translation>C&amp;lasse...</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>The class&apos;s tables</source>
        <translation>Le tabelline della classe</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Change P&amp;IN...</source>
        <translation>Cambia P&amp;IN...</translation>
    </message>
    <message>
        <source>Set P&amp;IN...</source>
        <translation>Imposta P&amp;IN...</translation>
    </message>
    <message>
        <source>&amp;Time limit in the times tables check</source>
        <translation>Limite di &amp;tempo nella prova delle tabelline</translation>
    </message>
    <message>
        <source>Time limit in the times tables check</source>
        <translation>Limite di tempo nella prova delle tabelline</translation>
    </message>
    <message>
        <source>Off: the child answers each question of the check without a time limit.</source>
        <translation>Disattivato: il bambino risponde a ogni domanda della prova senza limite di tempo.</translation>
    </message>
    <message>
        <source>Export Fact&amp;s CSV...</source>
        <translation>Esporta &amp;operazioni in CSV...</translation>
    </message>
    <message>
        <source>Export facts CSV</source>
        <translation>Esporta operazioni in CSV</translation>
    </message>
    <message>
        <source>Report co&amp;vers:</source>
        <translation>Il resoconto &amp;copre:</translation>
    </message>
    <message>
        <source>Report covers</source>
        <translation>Il resoconto copre</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>Ultime 4 settimane</translation>
    </message>
    <message>
        <source>All drills</source>
        <translation>Tutti gli esercizi</translation>
    </message>
    <message>
        <source>Export Facts CSV</source>
        <translation>Esporta operazioni in CSV</translation>
    </message>
    <message>
        <source>%1 facts.csv</source>
        <translation>%1 operazioni.csv</translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message>
        <source>&amp;Review Them</source>
        <translation>&amp;Rivediamole</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Non ora</translation>
    </message>
</context>
<context>
    <name>frmStartMultiply</name>
    <message>
        <source>Choose the numbers to use</source>
        <translation>Scegli i numeri</translation>
    </message>
    <message>
        <source>1st - 3rd Grade</source>
        <translation>Dalla 1ª alla 3ª</translation>
    </message>
    <message>
        <source>4th - 6th Grade</source>
        <translation>Dalla 4ª alla 1ª media</translation>
    </message>
    <message>
        <source>Choose an Order</source>
        <translation>Scegli l&apos;ordine</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>In ordine</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>A caso</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>You need to choose the numbers to use.</source>
        <translation>Devi scegliere i numeri.</translation>
    </message>
    <message>
        <source>You need to select an order.</source>
        <translation>Devi scegliere l&apos;ordine.</translation>
    </message>
    <message>
        <source>Times Tables &amp;Check</source>
        <translation>&amp;Prova delle tabelline</translation>
    </message>
</context>
<context>
    <name>frmTimeEnd</name>
    <message>
        <source>Start Over</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Division Table</source>
        <translation>Divisioni</translation>
    </message>
    <message>
        <source>Multiplication Table</source>
        <translation>Tabelline</translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation>Vuoi uscire adesso?</translation>
    </message>
    <message>
        <source>Practise These</source>
        <translation>Ripassa queste</translation>
    </message>
</context>
<context>
    <name>frmWhoIsPlaying</name>
    <message>
        <source>Who is playing?</source>
        <translation>Chi gioca?</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
</context>
</TS>
