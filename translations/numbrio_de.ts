<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdultLeave</name>
    <message>
        <source>That PIN is not right.</source>
        <translation>Diese PIN stimmt nicht.</translation>
    </message>
    <message>
        <source>The PIN could not be saved in the settings.</source>
        <translation>Die PIN konnte nicht in den Einstellungen gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Appeal</name>
    <message>
        <source>Numbrio is free. If it helps your child, please support its makers with a voluntary contribution.</source>
        <translation>Numbrio ist kostenlos. Wenn es Ihrem Kind hilft, unterstützen Sie bitte die Entwickler von Numbrio mit einem freiwilligen Beitrag.</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>The Numbrio developers</source>
        <translation>Die Numbrio-Entwickler</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Drills a child in the arithmetic tables and keeps a record of the answers.</source>
        <translation>Übt mit einem Kind die Rechenreihen und zeichnet die Antworten auf.</translation>
    </message>
    <message>
        <source>Keep the record of answers in &lt;folder&gt;, on this computer or a USB stick (not in a shared network folder).</source>
        <translation>Die Aufzeichnung der Antworten in &lt;Ordner&gt; speichern, auf diesem Computer oder einem USB-Stick (nicht in einem freigegebenen Netzwerkordner).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir braucht einen Ordner.</translation>
    </message>
    <message>
        <source>--player needs a name.</source>
        <translation>--player braucht einen Namen.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>Numbrio knows no folder for the record here; name one with --data-dir.</source>
        <translation>Numbrio kennt hier keinen Ordner für die Aufzeichnung; nennen Sie einen mit --data-dir.</translation>
    </message>
    <message>
        <source>--report and --export-csv name the same file.</source>
        <translation>--report und --export-csv nennen dieselbe Datei.</translation>
    </message>
    <message>
        <source>Join the class that shares through &lt;folder&gt; (a school share, a synced folder or a USB stick) at start, unless this record is in a class already. It only joins a class that a teacher started there.</source>
        <translation>Beim Start der Klasse beitreten, die über &lt;Ordner&gt; teilt (eine Schulfreigabe, ein synchronisierter Ordner oder ein USB-Stick), außer diese Aufzeichnung gehört schon zu einer Klasse. Es wird nur einer Klasse beigetreten, die eine Lehrkraft dort angelegt hat.</translation>
    </message>
    <message>
        <source>--class-folder needs a folder.</source>
        <translation>--class-folder braucht einen Ordner.</translation>
    </message>
    <message>
        <source>%1 and %2 name the same file.</source>
        <translation>%1 und %2 nennen dieselbe Datei.</translation>
    </message>
    <message>
        <source>--class-folder goes with the window, not with --report or --export-csv.</source>
        <translation>--class-folder gehört zum Fenster, nicht zu --report oder --export-csv.</translation>
    </message>
    <message>
        <source>--class goes with --export-csv or --export-facts-csv.</source>
        <translation>--class gehört zu --export-csv oder --export-facts-csv.</translation>
    </message>
    <message>
        <source>--class writes every child of the class; leave out --player.</source>
        <translation>--class schreibt jedes Kind der Klasse; --player weglassen.</translation>
    </message>
    <message>
        <source>--player goes with --report, --export-csv or --export-facts-csv.</source>
        <translation>--player gehört zu --report, --export-csv oder --export-facts-csv.</translation>
    </message>
</context>
<context>
    <name>FrmStartDivide</name>
    <message>
        <source>Choose the numbers to use</source>
        <translation>Wähle die Zahlen</translation>
    </message>
    <message>
        <source>1st - 3rd Grade</source>
        <translation>1. - 3. Klasse</translation>
    </message>
    <message>
        <source>4th - 6th Grade</source>
        <translation>4. - 6. Klasse</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is neither a file nor a pipe</source>
        <translation>es ist weder eine Datei noch eine Pipe</translation>
    </message>
    <message>
        <source>%1 is the record of answers or one of its files: write to another file.</source>
        <translation>%1 ist die Aufzeichnung der Antworten oder eine ihrer Dateien: Schreiben Sie in eine andere Datei.</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Adult PIN</source>
        <translation>PIN für Erwachsene</translation>
    </message>
    <message>
        <source>This is for an adult. Type the PIN to go on.</source>
        <translation>Das ist für Erwachsene. Geben Sie die PIN ein, um fortzufahren.</translation>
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
        <translation>Wählen Sie eine PIN mit 4 bis 8 Ziffern. Spieler hinzufügen, umbenennen und entfernen und ihre Einstellungen ändern fragt dann danach.</translation>
    </message>
    <message>
        <source>&amp;New PIN:</source>
        <translation>&amp;Neue PIN:</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Neue PIN</translation>
    </message>
    <message>
        <source>Re&amp;peat it:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>Repeat the new PIN</source>
        <translation>Neue PIN wiederholen</translation>
    </message>
    <message>
        <source>&amp;Remove the PIN</source>
        <translation>PIN &amp;entfernen</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Eine PIN hat 4 bis 8 Ziffern.</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>Die beiden PINs sind nicht gleich.</translation>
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
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>Numbrio could not read its record of answers, so it has started a new one. The old file has been kept, unchanged, as:
%1</source>
        <translation>Numbrio konnte seine Aufzeichnung der Antworten nicht lesen und hat deshalb eine neue begonnen. Die alte Datei wurde unverändert aufbewahrt als:
%1</translation>
    </message>
    <message>
        <source>The record of answers in %1 was written by a newer version of Numbrio, so this version leaves it as it is. The drills work as always, but answers are not kept until Numbrio is updated.</source>
        <translation>Die Aufzeichnung der Antworten in %1 stammt von einer neueren Version von Numbrio, deshalb lässt diese Version sie unverändert. Die Übungen funktionieren wie immer, aber Antworten werden erst nach einer Aktualisierung von Numbrio wieder gespeichert.</translation>
    </message>
    <message>
        <source>Numbrio cannot save answers in %1: the folder cannot be written, the disk is full, or another program is holding the file. The drills work as always, but answers are not kept until Numbrio is started again. What was saved before is safe.</source>
        <translation>Numbrio kann keine Antworten in %1 speichern: Der Ordner ist schreibgeschützt, der Datenträger ist voll, oder ein anderes Programm hält die Datei fest. Die Übungen funktionieren wie immer, aber Antworten werden erst nach einem Neustart von Numbrio wieder gespeichert. Was vorher gespeichert wurde, ist sicher.</translation>
    </message>
    <message>
        <source>The file %1 is not a Numbrio record of answers: another program may have put it there. Numbrio has not changed it; it has been kept, unchanged, as:
%2
and a new record has been started.</source>
        <translation>Die Datei %1 ist keine Aufzeichnung der Antworten von Numbrio: Vielleicht hat ein anderes Programm sie dort abgelegt. Numbrio hat sie nicht verändert; sie wurde unverändert aufbewahrt als:
%2
und eine neue Aufzeichnung wurde begonnen.</translation>
    </message>
    <message>
        <source>Another program is holding the record of answers in %1, so Numbrio cannot save answers in it. The drills work as always, but answers are not kept until Numbrio is started again. What was saved before is safe.</source>
        <translation>Ein anderes Programm hält die Aufzeichnung der Antworten in %1 fest, deshalb kann Numbrio keine Antworten darin speichern. Die Übungen funktionieren wie immer, aber Antworten werden erst nach einem Neustart von Numbrio wieder gespeichert. Was vorher gespeichert wurde, ist sicher.</translation>
    </message>
    <message>
        <source>Numbrio could not read its record of answers in %1. What could not be read is not shown; the file is left as it is.</source>
        <translation>Numbrio konnte seine Aufzeichnung der Antworten in %1 nicht lesen. Was nicht gelesen werden konnte, wird nicht angezeigt; die Datei bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>The record has no player yet.</source>
        <translation>Es gibt noch keinen Spieler.</translation>
    </message>
    <message>
        <source>Name a player with --player; the record has: %1</source>
        <translation>Nennen Sie einen Spieler mit --player; es gibt: %1</translation>
    </message>
    <message>
        <source>No player named &quot;%1&quot;; the record has: %2</source>
        <translation>Kein Spieler heißt „%1“; es gibt: %2</translation>
    </message>
    <message>
        <source>Write a player&apos;s progress report, an HTML page, to &lt;file&gt; and exit.</source>
        <translation>Den Fortschrittsbericht eines Spielers als HTML-Seite in &lt;file&gt; schreiben und beenden.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>Write every answer of a player, as CSV, to &lt;file&gt; and exit.</source>
        <translation>Jede Antwort eines Spielers als CSV in &lt;file&gt; schreiben und beenden.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Numbrio has no record of any player here: there is no %1.</source>
        <translation>Numbrio hat hier keine Aufzeichnung eines Spielers: %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Numbrio; update Numbrio to read it. The file is left as it is.</source>
        <translation>%1 stammt von einer neueren Version von Numbrio; aktualisieren Sie Numbrio, um sie zu lesen. Die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 is damaged: Numbrio cannot read it.</source>
        <translation>%1 ist beschädigt: Numbrio kann sie nicht lesen.</translation>
    </message>
    <message>
        <source>%1 is not a Numbrio record.</source>
        <translation>%1 ist keine Aufzeichnung von Numbrio.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it. Try again in a moment.</source>
        <translation>%1 ist belegt: Ein anderes Programm hält sie. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Write the report of the class this record belongs to, an HTML page, to &lt;file&gt; and exit.</source>
        <translation>Den Bericht der Klasse, zu der diese Aufzeichnung gehört, als HTML-Seite in &lt;Datei&gt; schreiben und beenden.</translation>
    </message>
    <message>
        <source>%1 belongs to no class: it has no class report or class CSV.</source>
        <translation>%1 gehört zu keiner Klasse: Es gibt keinen Klassenbericht und keine Klassen-CSV.</translation>
    </message>
    <message>
        <source>Write where a player stands with each fact asked, as CSV, to &lt;file&gt; and exit.</source>
        <translation>Den Stand eines Spielers bei jeder gefragten Aufgabe als CSV in &lt;Datei&gt; schreiben und beenden.</translation>
    </message>
    <message>
        <source>With --export-csv or --export-facts-csv: write every child of the class, each line led by the child&apos;s name and UUID.</source>
        <translation>Mit --export-csv oder --export-facts-csv: jedes Kind der Klasse schreiben, jede Zeile beginnt mit Name und UUID des Kindes.</translation>
    </message>
    <message>
        <source>With --report or --class-report: the drills of the last &lt;weeks&gt; weeks (4 unless told).</source>
        <translation>Mit --report oder --class-report: die Übungen der letzten &lt;Wochen&gt; Wochen (sonst 4).</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>With --report or --class-report: every drill of the record.</source>
        <translation>Mit --report oder --class-report: jede Übung der Aufzeichnung.</translation>
    </message>
    <message>
        <source>The player of --report, --export-csv and --export-facts-csv; needed when there are several.</source>
        <translation>Der Spieler von --report, --export-csv und --export-facts-csv; nötig, wenn es mehrere gibt.</translation>
    </message>
    <message>
        <source>--weeks and --all go with --report or --class-report.</source>
        <translation>--weeks und --all gehören zu --report oder --class-report.</translation>
    </message>
    <message>
        <source>Give --weeks or --all, not both.</source>
        <translation>--weeks oder --all angeben, nicht beide.</translation>
    </message>
    <message>
        <source>--weeks needs a whole number of weeks from 1, not &quot;%1&quot;.</source>
        <translation>--weeks braucht eine ganze Zahl von Wochen ab 1, nicht „%1“.</translation>
    </message>
</context>
<context>
    <name>SetupForm</name>
    <message>
        <source>Tables set for %1: %2. The numbers chosen do not go that far. Choose larger numbers, or change the tables in Progress.</source>
        <translation>Für %1 ausgewählte Reihen: %2. Die gewählten Zahlen reichen nicht so weit. Wähle größere Zahlen oder ändere die Reihen unter Fortschritt.</translation>
    </message>
    <message>
        <source>Tables set for %1: %2. No numbers of this drill go that far. Change the tables in Progress.</source>
        <translation>Für %1 ausgewählte Reihen: %2. Keine Zahlen dieser Übung reichen so weit. Ändere die Reihen unter Fortschritt.</translation>
    </message>
</context>
<context>
    <name>SummaryView</name>
    <message>
        <source>The last two weeks</source>
        <comment>the summary above Progress, named for a screen reader</comment>
        <translation>Die letzten zwei Wochen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a day of the calendar strip: %1 the date, %2 the time practised, &quot;25 minutes&quot;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not practised</source>
        <comment>a day of the calendar strip: %1 the date</comment>
        <translation>%1: nicht geübt</translation>
    </message>
    <message numerus="yes">
        <source>Practised on %n of the last 14 days: %1</source>
        <comment>the calendar strip read aloud: %1 the days, &quot;Monday, 1 December 2026; Tuesday, 2 December 2026&quot;</comment>
        <translation>
            <numerusform>An %n der letzten 14 Tage geübt: %1</numerusform>
            <numerusform>An %n der letzten 14 Tage geübt: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TablePicker</name>
    <message>
        <source>Tables practised</source>
        <translation>Geübte Reihen</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>A&amp;ll tables</source>
        <translation>A&amp;lle Reihen</translation>
    </message>
    <message>
        <source>None ticked: all tables are practised. Tick tables to practise only those.</source>
        <translation>Keine angekreuzt: Alle Reihen werden geübt. Kreuze Reihen an, um nur diese zu üben.</translation>
    </message>
    <message>
        <source>Only the ticked tables are drilled and reviewed, each fact both ways round. None ticked: all tables.</source>
        <translation>Nur die angekreuzten Reihen werden geübt und wiederholt, jede Aufgabe in beiden Richtungen. Keine angekreuzt: alle Reihen.</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>You need to enter a number!</source>
        <comment>warning: the answer is empty or not a number</comment>
        <translation>Du musst eine Zahl eingeben!</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <comment>warning: the answer is wrong</comment>
        <translation>Versuch es noch einmal!</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>a time: &quot;1 minute&quot;, &quot;2 minutes&quot;</comment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>a time: &quot;1 second&quot;, &quot;2 seconds&quot;</comment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n extra try(s)</source>
        <comment>the wrong answers of a drill: &quot;1 extra try&quot;, &quot;2 extra tries&quot;</comment>
        <translation>
            <numerusform>%n Extraversuch</numerusform>
            <numerusform>%n Extraversuche</numerusform>
        </translation>
    </message>
    <message>
        <source>It took you %1 and %2
and %3
to complete your Numbrio.</source>
        <comment>the results screen, three lines: %1 &quot;2 minutes&quot;, %2 &quot;5 seconds&quot;, %3 &quot;1 extra try&quot;</comment>
        <translation>Du hast %1 und %2
und %3
für dein Numbrio gebraucht.</translation>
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
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <comment>a question read aloud: 12 / 3</comment>
        <translation>%1 geteilt durch %2</translation>
    </message>
    <message>
        <source>Numbers 1 - 5</source>
        <comment>a level: the tables up to 5</comment>
        <translation>Zahlen 1 - 5</translation>
    </message>
    <message>
        <source>Numbers 1 - 10</source>
        <comment>a level: the tables up to 10</comment>
        <translation>Zahlen 1 - 10</translation>
    </message>
    <message>
        <source>Numbers 1- 12</source>
        <comment>a level: the tables up to 12 (the English lacks a blank)</comment>
        <translation>Zahlen 1 - 12</translation>
    </message>
    <message>
        <source>Numbers 1 - 20</source>
        <comment>a level: the tables up to 20</comment>
        <translation>Zahlen 1 - 20</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>the last line under a list of missed facts such as &quot;7 X 8 = 56&quot;, counting the ones not listed (always 2 or more); also read aloud at the end of the list</comment>
        <translation>
            <numerusform>und noch %n</numerusform>
            <numerusform>und noch %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <comment>a missed fact with its answer, read aloud: %1 &quot;7 times 8&quot;, %2 &quot;56&quot;</comment>
        <translation>%1 ist %2</translation>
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
        <translation>sicher</translation>
    </message>
    <message>
        <source>slow</source>
        <comment>a fact&apos;s standing: right, but not yet quick</comment>
        <translation>langsam</translation>
    </message>
    <message>
        <source>missed</source>
        <comment>a fact&apos;s standing: wrong at its latest try</comment>
        <translation>falsch</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <comment>a fact&apos;s standing: never asked</comment>
        <translation>noch nicht gefragt</translation>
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
            <numerusform>%n sicher</numerusform>
            <numerusform>%n sicher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slow</source>
        <comment>above the grid: how many facts are slow</comment>
        <translation>
            <numerusform>%n langsam</numerusform>
            <numerusform>%n langsam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <comment>above the grid: how many facts are missed</comment>
        <translation>
            <numerusform>%n falsch</numerusform>
            <numerusform>%n falsch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not yet asked</source>
        <comment>above the grid: how many facts were never asked</comment>
        <translation>
            <numerusform>%n noch nicht gefragt</numerusform>
            <numerusform>%n noch nicht gefragt</numerusform>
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
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <comment>a table in the drills list</comment>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <comment>a table in the drills list</comment>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <comment>a table in the drills list</comment>
        <translation>Division</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the numbers of a drill: %1 its top number</comment>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>in order</source>
        <comment>the order of a drill&apos;s questions</comment>
        <translation>der Reihe nach</translation>
    </message>
    <message>
        <source>random</source>
        <comment>the order of a drill&apos;s questions</comment>
        <translation>gemischt</translation>
    </message>
    <message>
        <source>practice</source>
        <comment>a note in the drills list: a round of missed facts</comment>
        <translation>Übung</translation>
    </message>
    <message>
        <source>review</source>
        <comment>a note in the drills list: a review round</comment>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>left early</source>
        <comment>a note in the drills list: the child pressed Exit</comment>
        <translation>vorzeitig beendet</translation>
    </message>
    <message>
        <source>First time %1, best %2, latest %3.</source>
        <comment>the chart of drill times in words: %1, %2, %3 times such as &quot;2:05&quot;</comment>
        <translation>Erste Zeit %1, beste %2, letzte %3.</translation>
    </message>
    <message>
        <source>No finished drill of this table yet.</source>
        <comment>the chart of drill times, empty</comment>
        <translation>Noch keine beendete Übung dieser Rechenart.</translation>
    </message>
    <message>
        <source>Numbrio: %1&apos;s progress</source>
        <comment>the saved report&apos;s title: %1 the player&apos;s name</comment>
        <translation>Numbrio: Fortschritt von %1</translation>
    </message>
    <message>
        <source>Written %1</source>
        <comment>the saved report: %1 the date and time it was saved</comment>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Drills</source>
        <comment>the saved report: heading of the drills</comment>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>No drills yet.</source>
        <comment>the saved report, without drills</comment>
        <translation>Noch keine Übungen.</translation>
    </message>
    <message>
        <source>%1 up to %2: drill times</source>
        <comment>the saved report: heading of a chart, %1 &quot;Multiplication&quot;, %2 &quot;12&quot;</comment>
        <translation>%1 bis %2: Zeiten</translation>
    </message>
    <message numerus="yes">
        <source>%n drill(s)</source>
        <comment>how many drills a player has: &quot;1 drill&quot;, &quot;2 drills&quot;</comment>
        <translation>
            <numerusform>%n Übung</numerusform>
            <numerusform>%n Übungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <comment>above the grid: how many facts are due for review today</comment>
        <translation>
            <numerusform>%n heute fällig</numerusform>
            <numerusform>%n heute fällig</numerusform>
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
        <translation>%1, heute fällig</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>the legend of the grid: the mark of a fact due for review today</comment>
        <translation>heute fällig</translation>
    </message>
    <message numerus="yes">
        <source>Welcome back! Today&apos;s review: %n fact(s).</source>
        <comment>the greeting at start when facts are due for review: &quot;Welcome back! Today&apos;s review: 10 facts.&quot; (10 at most)</comment>
        <translation>
            <numerusform>Willkommen zurück! Wiederholung für heute: %n Aufgabe.</numerusform>
            <numerusform>Willkommen zurück! Wiederholung für heute: %n Aufgaben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, comes back on %2</source>
        <comment>a cell of the progress grid, read aloud and as its tooltip: %1 &quot;7 times 8: fluent&quot;, %2 the date it is asked again in a review</comment>
        <translation>%1, kommt wieder am %2</translation>
    </message>
    <message>
        <source>%1, not set</source>
        <comment>a cell of the progress grid whose tables are not set for the child, read aloud: %1 &quot;7 times 8: fluent&quot;</comment>
        <translation>%1, nicht ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>Due for review today: %n fact(s) in all.</source>
        <comment>for the adult in Progress: the facts of every operation due today</comment>
        <translation>
            <numerusform>Heute zu wiederholen: %n Aufgabe insgesamt.</numerusform>
            <numerusform>Heute zu wiederholen: %n Aufgaben insgesamt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>the drill screen during a review: how many facts are left to do</comment>
        <translation>
            <numerusform>noch %n</numerusform>
            <numerusform>noch %n</numerusform>
        </translation>
    </message>
    <message>
        <source>New: %1 came quick and clean</source>
        <comment>beneath the results: facts that became fluent in this drill, %1 &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>Neu: %1 – schnell und fehlerfrei</translation>
    </message>
    <message>
        <source>Review done! %1 came back quick and clean.</source>
        <comment>beneath the results of a review: %1 the facts answered at once and quickly, &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>Wiederholung geschafft! %1 – schnell und fehlerfrei.</translation>
    </message>
    <message>
        <source>Review done! Well tried: these facts come back tomorrow.</source>
        <comment>beneath the results of a review in which no fact was answered at once and quickly</comment>
        <translation>Wiederholung geschafft! Gut versucht: Diese Aufgaben kommen morgen wieder.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the end of a list of facts: &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>%1 und %2</translation>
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
            <numerusform>%n weitere</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kept after a rest of two weeks or more: %1 of %n fluent fact(s) re-checked stayed fluent.</source>
        <comment>for the adult: fluent facts asked again after resting 14 days or more, %1 how many of them were still fluent</comment>
        <translation>
            <numerusform>Nach einer Pause von zwei Wochen oder mehr erneut gefragt: %n sichere Aufgabe; weiter sicher: %1.</numerusform>
            <numerusform>Nach einer Pause von zwei Wochen oder mehr erneut gefragt: %n sichere Aufgaben; weiter sicher: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No fluent fact has been re-checked after a rest of two weeks yet.</source>
        <comment>for the adult: no fluent fact has been asked again after resting 14 days or more</comment>
        <translation>Noch keine sichere Aufgabe wurde nach zwei Wochen Pause erneut gefragt.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in %1.</source>
        <comment>the adult&apos;s PIN was typed wrong five times: %1 the time left, &quot;1 minute&quot; or &quot;40 seconds&quot;</comment>
        <translation>Zu viele falsche PINs. Versuchen Sie es in %1 erneut.</translation>
    </message>
    <message>
        <source>%1 plus table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of addition, %1 the table &quot;7&quot;</comment>
        <translation>%1er-Plusreihe</translation>
    </message>
    <message>
        <source>%1 minus table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of subtraction, %1 the table &quot;7&quot;</comment>
        <translation>%1er-Minusreihe</translation>
    </message>
    <message>
        <source>%1 times table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of multiplication, %1 the table &quot;7&quot;</comment>
        <translation>%1er-Reihe</translation>
    </message>
    <message>
        <source>%1 division table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of division, %1 the table &quot;7&quot;</comment>
        <translation>%1er-Geteiltreihe</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: %3 of %n fluent</source>
        <comment>a cell of the class&apos;s heat map read aloud: %1 the child, %2 &quot;7 times table&quot;, %3 how many of the table&apos;s %n facts are fluent</comment>
        <translation>
            <numerusform>%1, %2: %3 von %n sicher</numerusform>
            <numerusform>%1, %2: %3 von %n sicher</numerusform>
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
        <translation>Zuletzt geübt</translation>
    </message>
    <message>
        <source>This week</source>
        <comment>the class&apos;s heat map: heading of the time each child practised this week</comment>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>never</source>
        <comment>the class&apos;s heat map: the day a child last practised, for a child with no drill</comment>
        <translation>nie</translation>
    </message>
    <message>
        <source>%1, last practised: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 the day or &quot;never&quot;</comment>
        <translation>%1, zuletzt geübt: %2</translation>
    </message>
    <message>
        <source>%1, this week: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 the time practised this week, &quot;25 minutes&quot;</comment>
        <translation>%1, diese Woche: %2</translation>
    </message>
    <message>
        <source>Numbrio: the class&apos;s progress</source>
        <comment>the class report&apos;s title</comment>
        <translation>Numbrio: Fortschritt der Klasse</translation>
    </message>
    <message>
        <source>Share of each table&apos;s facts that are fluent:</source>
        <comment>the legend of the class&apos;s heat map, before its colours</comment>
        <translation>Anteil der sicheren Aufgaben jeder Reihe:</translation>
    </message>
    <message>
        <source>%1–%2 %</source>
        <comment>a colour of the class&apos;s heat map: a share of a table&apos;s facts from %1 to %2 per cent</comment>
        <translation>%1–%2&#xa0;%</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a colour of the class&apos;s heat map: a share of a table&apos;s facts, %1 per cent</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Times tables check</source>
        <comment>a times tables check in the drills list, in place of its table</comment>
        <translation>Einmaleins-Test</translation>
    </message>
    <message>
        <source>Times tables check scores</source>
        <comment>the heading of the chart of times tables check scores</comment>
        <translation>Ergebnisse im Einmaleins-Test</translation>
    </message>
    <message>
        <source>Questions right</source>
        <comment>the side of the chart of times tables check scores</comment>
        <translation>Richtige Aufgaben</translation>
    </message>
    <message>
        <source>Day of the check</source>
        <comment>the bottom of the chart of times tables check scores</comment>
        <translation>Tag des Tests</translation>
    </message>
    <message>
        <source>%1 out of %2 on %3</source>
        <comment>a times tables check&apos;s score in words: %1 questions right, %2 asked, %3 the day, &quot;3 March&quot;</comment>
        <translation>%1 von %2 am %3</translation>
    </message>
    <message>
        <source>Times tables check: %1</source>
        <comment>the check&apos;s scores in words, read aloud and in the report: %1 the latest scores, newest first, &quot;21 out of 25 on 3 March, 18 out of 25 on 24 February&quot;</comment>
        <translation>Einmaleins-Test: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>the saved report: the days it covers, %1 the first and %2 the last date</comment>
        <translation>%1 bis %2</translation>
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
        <translation>Keine Übungen vom %1 bis %2.</translation>
    </message>
    <message>
        <source>No table was practised in these weeks, so no grid is shown.</source>
        <comment>the saved report: no drill in the days it covers, so no fact grid</comment>
        <translation>In diesen Wochen wurde keine Reihe geübt, daher wird kein Raster gezeigt.</translation>
    </message>
    <message>
        <source>How to read it: the row is the number taken away, the column the answer. Row 5, column 7: 12 − 5 = 7.</source>
        <comment>the saved report: beside the subtraction grid</comment>
        <translation>So liest man es: Die Zeile ist die abgezogene Zahl, die Spalte das Ergebnis. Zeile 5, Spalte 7: 12 − 5 = 7.</translation>
    </message>
    <message>
        <source>How to read it: the row is the number divided by, the column the answer. Row 4, column 5: 20 ÷ 4 = 5.</source>
        <comment>the saved report: beside the division grid</comment>
        <translation>So liest man es: Die Zeile ist der Teiler, die Spalte das Ergebnis. Zeile 4, Spalte 5: 20 ÷ 4 = 5.</translation>
    </message>
    <message>
        <source>All on %1, so there is no chart yet. %2</source>
        <comment>the saved report: the drills of a chart fell on one day, %1 the date, %2 &quot;First time 3:05, best 2:10, latest 2:20.&quot;</comment>
        <translation>Alles am %1, daher noch kein Diagramm. %2</translation>
    </message>
    <message>
        <source>Time of the drill (minutes:seconds)</source>
        <comment>the saved report: the upright axis of a chart of drill times</comment>
        <translation>Dauer der Übung (Minuten:Sekunden)</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>the saved report: the axis of a chart along the days</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>No fluent fact was re-checked after a rest of two weeks or more in these weeks.</source>
        <comment>the saved report: no fact asked again after a long rest in the days it covers</comment>
        <translation>In diesen Wochen wurde keine sichere Aufgabe nach einer Pause von zwei Wochen oder mehr erneut geprüft.</translation>
    </message>
    <message>
        <source>Latest check</source>
        <comment>the heading of each child&apos;s latest times tables check score</comment>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <source>none yet</source>
        <comment>a child who has not done a times tables check</comment>
        <translation>noch keiner</translation>
    </message>
    <message>
        <source>%1, latest times tables check: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 &quot;21 out of 25 on 3 March&quot; or &quot;none yet&quot;</comment>
        <translation>%1, letzter Einmaleins-Test: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <comment>the times tables check, read aloud when the child asks: the time left for the question</comment>
        <translation>
            <numerusform>noch %n Sekunde</numerusform>
            <numerusform>noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>a time: &quot;1 hour&quot;, &quot;2 hours&quot;</comment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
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
            <numerusform>An %n der letzten 14 Tage geübt, insgesamt %1.</numerusform>
            <numerusform>An %n der letzten 14 Tage geübt, insgesamt %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not practised in the last 14 days.</source>
        <comment>the summary above Progress: no drill in 14 days</comment>
        <translation>In den letzten 14 Tagen nicht geübt.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n fluent (%2 two weeks ago)</source>
        <comment>the summary above Progress: %1 &quot;Multiplication&quot;, %n its fluent facts now, %2 how many were fluent 14 days ago</comment>
        <translation>
            <numerusform>%1: %n sicher (vor zwei Wochen %2)</numerusform>
            <numerusform>%1: %n sicher (vor zwei Wochen %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Next to practise: %1</source>
        <comment>the summary above Progress: %1 the facts that would help most, &quot;7 × 8, 6 × 7 and 9 × 4&quot;</comment>
        <translation>Als Nächstes üben: %1</translation>
    </message>
    <message>
        <source>Next to practise: nothing missed, slow or due just now.</source>
        <comment>the summary above Progress, when no fact needs practice</comment>
        <translation>Als Nächstes üben: gerade nichts Falsches, Langsames oder Fälliges.</translation>
    </message>
    <message>
        <source>Fluent: right at the first try, on their own, within %1, in 2 of their last 3 tries.</source>
        <comment>a standing explained in words: %1 the child&apos;s time for a fluent answer, &quot;6 seconds&quot;</comment>
        <translation>Sicher: beim ersten Versuch richtig, ohne Hilfe, innerhalb von %1, bei 2 der letzten 3 Versuche.</translation>
    </message>
    <message>
        <source>Slow: right at the first try last time, but not yet quick and on their own in 2 of their last 3 tries.</source>
        <comment>a standing explained in words</comment>
        <translation>Langsam: zuletzt beim ersten Versuch richtig, aber noch nicht bei 2 der letzten 3 Versuche schnell und ohne Hilfe.</translation>
    </message>
    <message>
        <source>Missed: the last try was wrong or not finished.</source>
        <comment>a standing explained in words</comment>
        <translation>Falsch: der letzte Versuch war falsch oder nicht beendet.</translation>
    </message>
    <message>
        <source>Not yet asked: no drill has asked it so far.</source>
        <comment>a standing explained in words</comment>
        <translation>Noch nicht gefragt: Keine Übung hat sie bisher gefragt.</translation>
    </message>
    <message>
        <source>Due (%1): comes back in a review today.</source>
        <comment>a mark explained in words: %1 the mark of a fact due for review, an arrow coming round</comment>
        <translation>Fällig (%1): kommt heute in einer Wiederholung.</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <comment>a times tables check&apos;s score on the chart of scores: %1 questions right, %2 questions asked</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <comment>a note in the drills list: a times tables check&apos;s score, %1 questions right, %2 questions asked</comment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>This program is designed to help your child learn  their Numbrio through rote memorization.   The program will time them so they can see how long it took them to complete all the math problems.  The faster they can do them, the better they know their math.</source>
        <translation>Dieses Programm hilft Ihrem Kind, mit Numbrio Aufgaben zur Addition, Subtraktion, Multiplikation und Division auswendig zu lernen. Das Programm misst die Zeit, damit Ihr Kind sieht, wie lange es für alle Aufgaben gebraucht hat. Je schneller es sie löst, desto besser kann es rechnen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>frmCheck</name>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Practise These</source>
        <translation>Diese üben</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Neu anfangen</translation>
    </message>
    <message>
        <source>Practice %1 of %2</source>
        <translation>Übung %1 von %2</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>The check begins</source>
        <translation>Der Test beginnt</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Ohne Zeitlimit</translation>
    </message>
    <message>
        <source>Between questions</source>
        <translation>Zwischen den Aufgaben</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation>Möchtest du jetzt aufhören?</translation>
    </message>
    <message>
        <source>Times Tables Check</source>
        <translation>Einmaleins-Test</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>Choose a Table</source>
        <translation>Wähle eine Rechenart</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You need to choose
Addition, Subtraction, Multiplication or Division.</source>
        <translation>Du musst eine Rechenart wählen:
Addition, Subtraktion, Multiplikation oder Division.</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
</context>
<context>
    <name>frmClass</name>
    <message>
        <source>could not be read (half copied, or damaged)</source>
        <translation>nicht lesbar (halb kopiert oder beschädigt)</translation>
    </message>
    <message>
        <source>written by a newer Numbrio</source>
        <translation>von einem neueren Numbrio geschrieben</translation>
    </message>
    <message>
        <source>a class list from a computer that may not change it</source>
        <translation>eine Klassenliste von einem Computer, der sie nicht ändern darf</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>This computer has joined the class in this folder. It shares its answers with the class from now on.</source>
        <translation>Dieser Computer ist der Klasse in diesem Ordner beigetreten. Er teilt seine Antworten ab jetzt mit der Klasse.</translation>
    </message>
    <message>
        <source>A class was started in this folder, and this computer is its teacher&apos;s computer: the children on it are the class. Give the folder to the other computers of the class to join.</source>
        <translation>In diesem Ordner wurde eine Klasse angelegt, und dieser Computer ist der Computer der Lehrkraft: Die Kinder darauf sind die Klasse. Geben Sie den Ordner den anderen Computern der Klasse zum Beitreten.</translation>
    </message>
    <message>
        <source>The folder could not be read or written. Check that this computer can reach it, then try again.</source>
        <translation>Der Ordner konnte nicht gelesen oder beschrieben werden. Prüfen Sie, ob dieser Computer ihn erreicht, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This computer is in another class. Leave that class first.</source>
        <translation>Dieser Computer gehört zu einer anderen Klasse. Verlassen Sie zuerst diese Klasse.</translation>
    </message>
    <message>
        <source>Numbrio cannot write its record on this computer, so it cannot join a class.</source>
        <translation>Numbrio kann seine Aufzeichnung auf diesem Computer nicht schreiben und darum keiner Klasse beitreten.</translation>
    </message>
    <message>
        <source>The class folder could not be reached. Answers are kept on this computer and shared when it can be reached again.</source>
        <translation>Der Klassenordner war nicht erreichbar. Die Antworten bleiben auf diesem Computer und werden geteilt, sobald er wieder erreichbar ist.</translation>
    </message>
    <message>
        <source>This computer has not shared with the class yet.</source>
        <translation>Dieser Computer hat noch nicht mit der Klasse geteilt.</translation>
    </message>
    <message>
        <source>Last shared with the class: %1</source>
        <translation>Zuletzt mit der Klasse geteilt: %1</translation>
    </message>
    <message>
        <source>Children on this computer and in the class</source>
        <translation>Kinder auf diesem Computer und in der Klasse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Join a class</source>
        <translation>Einer Klasse beitreten</translation>
    </message>
    <message>
        <source>Class folder</source>
        <translation>Klassenordner</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>&amp;Ordner wählen...</translation>
    </message>
    <message>
        <source>&amp;Start a class here (the folder holds none yet)</source>
        <translation>Hier eine Klasse &amp;anlegen (der Ordner enthält noch keine)</translation>
    </message>
    <message>
        <source>Class &amp;name:</source>
        <translation>Klassen&amp;name:</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>Klassenname</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Class folder:</source>
        <translation>Klassenordner:</translation>
    </message>
    <message>
        <source>&amp;Leave the Class...</source>
        <translation>Klasse &amp;verlassen...</translation>
    </message>
    <message>
        <source>Add a &amp;Teacher&apos;s Computer...</source>
        <translation>Computer einer &amp;Lehrkraft hinzufügen...</translation>
    </message>
    <message>
        <source>Class folder: %1</source>
        <translation>Klassenordner: %1</translation>
    </message>
    <message>
        <source>This computer is not in a class.</source>
        <translation>Dieser Computer gehört zu keiner Klasse.</translation>
    </message>
    <message>
        <source>Class %1. This is its teacher&apos;s computer: its players are the class.</source>
        <translation>Klasse %1. Dies ist der Computer der Lehrkraft: Seine Spieler sind die Klasse.</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <source>This computer&apos;s code: %1</source>
        <translation>Code dieses Computers: %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>%1 is on this computer and in the class.</source>
        <translation>%1 ist auf diesem Computer und in der Klasse.</translation>
    </message>
    <message>
        <source>Join Them...</source>
        <translation>&amp;Zusammenführen...</translation>
    </message>
    <message>
        <source>Join %1 of this computer and of the class</source>
        <translation>%1 dieses Computers und der Klasse zusammenführen</translation>
    </message>
    <message>
        <source>Files in the class folder left out of the last share (tried again at the next):</source>
        <translation>Dateien im Klassenordner, die beim letzten Teilen ausgelassen wurden (beim nächsten Mal erneut versucht):</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Choose the Class Folder</source>
        <translation>Klassenordner wählen</translation>
    </message>
    <message>
        <source>Choose the class folder first.</source>
        <translation>Wählen Sie zuerst den Klassenordner.</translation>
    </message>
    <message>
        <source>Give the new class a name, such as 3B.</source>
        <translation>Geben Sie der neuen Klasse einen Namen, etwa 3B.</translation>
    </message>
    <message>
        <source>Joining the class...</source>
        <translation>Klasse wird beigetreten...</translation>
    </message>
    <message>
        <source>Leave the class?

This computer stops sharing with the class. Nothing is deleted: its record keeps every answer, and what it shared stays in the class folder.</source>
        <translation>Die Klasse verlassen?

Dieser Computer teilt nicht mehr mit der Klasse. Nichts wird gelöscht: Seine Aufzeichnung behält jede Antwort, und was er geteilt hat, bleibt im Klassenordner.</translation>
    </message>
    <message>
        <source>Leave the Class</source>
        <translation>Klasse verlassen</translation>
    </message>
    <message>
        <source>This computer has left the class.</source>
        <translation>Dieser Computer hat die Klasse verlassen.</translation>
    </message>
    <message>
        <source>Add a Teacher&apos;s Computer</source>
        <translation>Computer einer Lehrkraft hinzufügen</translation>
    </message>
    <message>
        <source>That computer&apos;s code (its Class window shows it):</source>
        <translation>Code dieses Computers (sein Klassenfenster zeigt ihn):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a computer&apos;s code. A code looks like this: %2</source>
        <translation>„%1“ ist kein Code eines Computers. Ein Code sieht so aus: %2</translation>
    </message>
    <message>
        <source>That computer may now change the class too.</source>
        <translation>Dieser Computer darf die Klasse jetzt auch ändern.</translation>
    </message>
    <message>
        <source>That computer could not be added as a teacher&apos;s computer.</source>
        <translation>Dieser Computer konnte nicht als Computer einer Lehrkraft hinzugefügt werden.</translation>
    </message>
    <message>
        <source>%1 could not be found on this computer and in the class.</source>
        <translation>%1 wurde nicht auf diesem Computer und in der Klasse gefunden.</translation>
    </message>
    <message>
        <source>Is %1 on this computer the same child as %1 in the class?

If so, their answers become one record, on every computer of the class. It cannot be undone.</source>
        <translation>Ist %1 auf diesem Computer dasselbe Kind wie %1 in der Klasse?

Dann werden die Antworten auf jedem Computer der Klasse zu einer Aufzeichnung. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Join Them</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>%1 is one child now, on this computer and in the class.</source>
        <translation>%1 ist jetzt ein Kind, auf diesem Computer und in der Klasse.</translation>
    </message>
    <message>
        <source>%1 could not be joined.</source>
        <translation>%1 konnte nicht zusammengeführt werden.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Enter Answer</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Calculator Is Unavailable At This Time</source>
        <translation>Der Taschenrechner ist zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Spieler:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Addition facts</source>
        <translation>Plusaufgaben</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Subtraction facts</source>
        <translation>Minusaufgaben</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Multiplication facts</source>
        <translation>Malaufgaben</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Division facts</source>
        <translation>Geteiltaufgaben</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Drill times</source>
        <translation>Zeiten der Übungen</translation>
    </message>
    <message>
        <source>Settings of the player</source>
        <translation>Einstellungen des Spielers</translation>
    </message>
    <message>
        <source>Show the &amp;clock while playing</source>
        <translation>&amp;Uhr beim Spielen zeigen</translation>
    </message>
    <message>
        <source>Save &amp;Report...</source>
        <translation>&amp;Bericht speichern...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Extra tries</source>
        <translation>Extraversuche</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Add a Player</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: a name has 1 to 40 characters, and no two players share one.</source>
        <translation>„%1“ kann nicht hinzugefügt werden: Ein Name hat 1 bis 40 Zeichen, und keine zwei Spieler heißen gleich.</translation>
    </message>
    <message>
        <source>Rename a Player</source>
        <translation>Spieler umbenennen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the new name: a name has 1 to 40 characters, and no two players share one.</source>
        <translation>„%1“ kann nicht der neue Name sein: Ein Name hat 1 bis 40 Zeichen, und keine zwei Spieler heißen gleich.</translation>
    </message>
    <message>
        <source>Remove a Player</source>
        <translation>Spieler entfernen</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>%1 progress.html</source>
        <translation>%1 Fortschritt.html</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Webseiten (*.html)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 Antworten.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Remove %1?

This deletes %1&apos;s %2 and every answer in them, for good. It cannot be undone.</source>
        <translation>%1 entfernen?

Damit werden die Übungen von %1 (%2) und alle Antworten darin endgültig gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>&amp;Fluent within:</source>
        <translation>&amp;Sicher innerhalb von:</translation>
    </message>
    <message>
        <source>Fluent within</source>
        <translation>Sicher innerhalb von</translation>
    </message>
    <message>
        <source>table not set</source>
        <translation>Reihe nicht ausgewählt</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>C&amp;lass...</source>
        <translation>K&amp;lasse...</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>The class&apos;s tables</source>
        <translation>Die Reihen der Klasse</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Change P&amp;IN...</source>
        <translation>P&amp;IN ändern...</translation>
    </message>
    <message>
        <source>Set P&amp;IN...</source>
        <translation>P&amp;IN festlegen...</translation>
    </message>
    <message>
        <source>&amp;Time limit in the times tables check</source>
        <translation>&amp;Zeitlimit im Einmaleins-Test</translation>
    </message>
    <message>
        <source>Time limit in the times tables check</source>
        <translation>Zeitlimit im Einmaleins-Test</translation>
    </message>
    <message>
        <source>Off: the child answers each question of the check without a time limit.</source>
        <translation>Aus: Das Kind beantwortet jede Aufgabe des Tests ohne Zeitlimit.</translation>
    </message>
    <message>
        <source>Export Fact&amp;s CSV...</source>
        <translation>A&amp;ufgaben-CSV exportieren...</translation>
    </message>
    <message>
        <source>Export facts CSV</source>
        <translation>Aufgaben-CSV exportieren</translation>
    </message>
    <message>
        <source>Report co&amp;vers:</source>
        <translation>Be&amp;richt umfasst:</translation>
    </message>
    <message>
        <source>Report covers</source>
        <translation>Bericht umfasst</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>Letzte 4 Wochen</translation>
    </message>
    <message>
        <source>All drills</source>
        <translation>Alle Übungen</translation>
    </message>
    <message>
        <source>Export Facts CSV</source>
        <translation>Aufgaben-CSV exportieren</translation>
    </message>
    <message>
        <source>%1 facts.csv</source>
        <translation>%1 Aufgaben.csv</translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message>
        <source>&amp;Review Them</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>frmStartMultiply</name>
    <message>
        <source>Choose the numbers to use</source>
        <translation>Wähle die Zahlen</translation>
    </message>
    <message>
        <source>1st - 3rd Grade</source>
        <translation>1. - 3. Klasse</translation>
    </message>
    <message>
        <source>4th - 6th Grade</source>
        <translation>4. - 6. Klasse</translation>
    </message>
    <message>
        <source>Choose an Order</source>
        <translation>Wähle eine Reihenfolge</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Geordnet</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>You need to choose the numbers to use.</source>
        <translation>Du musst die Zahlen wählen.</translation>
    </message>
    <message>
        <source>You need to select an order.</source>
        <translation>Du musst eine Reihenfolge wählen.</translation>
    </message>
    <message>
        <source>Times Tables &amp;Check</source>
        <translation>Einmaleins-&amp;Test</translation>
    </message>
</context>
<context>
    <name>frmTimeEnd</name>
    <message>
        <source>Start Over</source>
        <translation>Neu anfangen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Division Table</source>
        <translation>Geteiltaufgaben</translation>
    </message>
    <message>
        <source>Multiplication Table</source>
        <translation>Einmaleins</translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation>Möchtest du jetzt aufhören?</translation>
    </message>
    <message>
        <source>Practise These</source>
        <translation>Diese üben</translation>
    </message>
</context>
<context>
    <name>frmWhoIsPlaying</name>
    <message>
        <source>Who is playing?</source>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klasse %1</translation>
    </message>
</context>
</TS>
