<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AdultLeave</name>
    <message>
        <source>That PIN is not right.</source>
        <translation>Ce code PIN n’est pas le bon.</translation>
    </message>
    <message>
        <source>The PIN could not be saved in the settings.</source>
        <translation>Le code PIN n’a pas pu être enregistré dans les réglages.</translation>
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
        <translation>Numbrio est gratuit. S&apos;il aide votre enfant, merci de soutenir ses auteurs par une contribution volontaire.</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>The Numbrio developers</source>
        <translation>Les développeurs de Numbrio</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Drills a child in the arithmetic tables and keeps a record of the answers.</source>
        <translation>Fait réviser les tables de calcul à un enfant et garde un relevé des réponses.</translation>
    </message>
    <message>
        <source>Keep the record of answers in &lt;folder&gt;, on this computer or a USB stick (not in a shared network folder).</source>
        <translation>Garder le relevé des réponses dans &lt;dossier&gt;, sur cet ordinateur ou une clé USB (pas dans un dossier partagé sur le réseau).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu : %1</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir demande un dossier.</translation>
    </message>
    <message>
        <source>--player needs a name.</source>
        <translation>--player demande un nom.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 demande un nom de fichier.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 est donné plus d’une fois.</translation>
    </message>
    <message>
        <source>Numbrio knows no folder for the record here; name one with --data-dir.</source>
        <translation>Numbrio ne connaît ici aucun dossier pour le relevé ; indiquez-en un avec --data-dir.</translation>
    </message>
    <message>
        <source>--report and --export-csv name the same file.</source>
        <translation>--report et --export-csv désignent le même fichier.</translation>
    </message>
    <message>
        <source>Join the class that shares through &lt;folder&gt; (a school share, a synced folder or a USB stick) at start, unless this record is in a class already. It only joins a class that a teacher started there.</source>
        <translation>Au démarrage, rejoindre la classe qui partage par &lt;dossier&gt; (un partage de l’école, un dossier synchronisé ou une clé USB), sauf si ce relevé est déjà dans une classe. Seule une classe créée là par un enseignant est rejointe.</translation>
    </message>
    <message>
        <source>--class-folder needs a folder.</source>
        <translation>--class-folder demande un dossier.</translation>
    </message>
    <message>
        <source>%1 and %2 name the same file.</source>
        <translation>%1 et %2 désignent le même fichier.</translation>
    </message>
    <message>
        <source>--class-folder goes with the window, not with --report or --export-csv.</source>
        <translation>--class-folder va avec la fenêtre, pas avec --report ni --export-csv.</translation>
    </message>
    <message>
        <source>--class goes with --export-csv or --export-facts-csv.</source>
        <translation>--class va avec --export-csv ou --export-facts-csv.</translation>
    </message>
    <message>
        <source>--class writes every child of the class; leave out --player.</source>
        <translation>--class écrit chaque enfant de la classe&#xa0;; retirez --player.</translation>
    </message>
    <message>
        <source>--player goes with --report, --export-csv or --export-facts-csv.</source>
        <translation>--player va avec --report, --export-csv ou --export-facts-csv.</translation>
    </message>
</context>
<context>
    <name>FrmStartDivide</name>
    <message>
        <source>Choose the numbers to use</source>
        <translation>Choisis les nombres</translation>
    </message>
    <message>
        <source>1st - 3rd Grade</source>
        <translation>Du CP au CE2</translation>
    </message>
    <message>
        <source>4th - 6th Grade</source>
        <translation>Du CM1 à la 6e</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>it is neither a file nor a pipe</source>
        <translation>ce n’est ni un fichier ni un tube</translation>
    </message>
    <message>
        <source>%1 is the record of answers or one of its files: write to another file.</source>
        <translation>%1 est le relevé des réponses ou l’un de ses fichiers : écrivez dans un autre fichier.</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Adult PIN</source>
        <translation>Code PIN de l’adulte</translation>
    </message>
    <message>
        <source>This is for an adult. Type the PIN to go on.</source>
        <translation>Ceci est réservé à un adulte. Tapez le code PIN pour continuer.</translation>
    </message>
    <message>
        <source>&amp;PIN:</source>
        <translation>Code &amp;PIN&#xa0;:</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>Choose a PIN of 4 to 8 digits. Adding, renaming and removing players and changing their settings will ask for it.</source>
        <translation>Choisissez un code PIN de 4 à 8 chiffres. Il sera demandé pour ajouter, renommer et supprimer des joueurs et changer leurs réglages.</translation>
    </message>
    <message>
        <source>&amp;New PIN:</source>
        <translation>&amp;Nouveau code PIN&#xa0;:</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nouveau code PIN</translation>
    </message>
    <message>
        <source>Re&amp;peat it:</source>
        <translation>&amp;Répétez-le&#xa0;:</translation>
    </message>
    <message>
        <source>Repeat the new PIN</source>
        <translation>Répéter le nouveau code PIN</translation>
    </message>
    <message>
        <source>&amp;Remove the PIN</source>
        <translation>&amp;Supprimer le code PIN</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Un code PIN a de 4 à 8 chiffres.</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>Les deux codes PIN ne sont pas identiques.</translation>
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
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>RecordNotice</name>
    <message>
        <source>Numbrio could not read its record of answers, so it has started a new one. The old file has been kept, unchanged, as:
%1</source>
        <translation>Numbrio n&apos;a pas pu lire son relevé des réponses ; il en a donc commencé un nouveau. L&apos;ancien fichier a été conservé, sans modification, sous le nom :
%1</translation>
    </message>
    <message>
        <source>The record of answers in %1 was written by a newer version of Numbrio, so this version leaves it as it is. The drills work as always, but answers are not kept until Numbrio is updated.</source>
        <translation>Le relevé des réponses dans %1 a été écrit par une version plus récente de Numbrio ; cette version le laisse donc tel quel. Les exercices fonctionnent comme d&apos;habitude, mais les réponses ne sont pas enregistrées tant que Numbrio n&apos;est pas mis à jour.</translation>
    </message>
    <message>
        <source>Numbrio cannot save answers in %1: the folder cannot be written, the disk is full, or another program is holding the file. The drills work as always, but answers are not kept until Numbrio is started again. What was saved before is safe.</source>
        <translation>Numbrio ne peut pas enregistrer les réponses dans %1 : le dossier est protégé en écriture, le disque est plein, ou un autre programme bloque le fichier. Les exercices fonctionnent comme d&apos;habitude, mais les réponses ne sont pas enregistrées jusqu&apos;au prochain démarrage de Numbrio. Ce qui a été enregistré avant est en sécurité.</translation>
    </message>
    <message>
        <source>The file %1 is not a Numbrio record of answers: another program may have put it there. Numbrio has not changed it; it has been kept, unchanged, as:
%2
and a new record has been started.</source>
        <translation>Le fichier %1 n&apos;est pas un relevé des réponses de Numbrio : un autre programme l&apos;a peut-être placé là. Numbrio ne l&apos;a pas modifié ; il a été conservé, sans modification, sous le nom :
%2
et un nouveau relevé a été commencé.</translation>
    </message>
    <message>
        <source>Another program is holding the record of answers in %1, so Numbrio cannot save answers in it. The drills work as always, but answers are not kept until Numbrio is started again. What was saved before is safe.</source>
        <translation>Un autre programme bloque le relevé des réponses dans %1, donc Numbrio ne peut pas y enregistrer les réponses. Les exercices fonctionnent comme d&apos;habitude, mais les réponses ne sont pas enregistrées jusqu&apos;au prochain démarrage de Numbrio. Ce qui a été enregistré avant est en sécurité.</translation>
    </message>
    <message>
        <source>Numbrio could not read its record of answers in %1. What could not be read is not shown; the file is left as it is.</source>
        <translation>Numbrio n&apos;a pas pu lire son relevé des réponses dans %1. Ce qui n&apos;a pas pu être lu n&apos;est pas affiché ; le fichier est laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>The record has no player yet.</source>
        <translation>Il n’y a encore aucun joueur.</translation>
    </message>
    <message>
        <source>Name a player with --player; the record has: %1</source>
        <translation>Indiquez un joueur avec --player ; il y a : %1</translation>
    </message>
    <message>
        <source>No player named &quot;%1&quot;; the record has: %2</source>
        <translation>Aucun joueur ne s’appelle «&#xa0;%1&#xa0;» ; il y a : %2</translation>
    </message>
    <message>
        <source>Write a player&apos;s progress report, an HTML page, to &lt;file&gt; and exit.</source>
        <translation>Écrire le rapport de progrès d’un joueur, une page HTML, dans &lt;file&gt; et quitter.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Write every answer of a player, as CSV, to &lt;file&gt; and exit.</source>
        <translation>Écrire toutes les réponses d’un joueur, en CSV, dans &lt;file&gt; et quitter.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Numbrio has no record of any player here: there is no %1.</source>
        <translation>Numbrio n’a ici aucun relevé de joueur : %1 n’existe pas.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Numbrio; update Numbrio to read it. The file is left as it is.</source>
        <translation>%1 a été écrit par une version plus récente de Numbrio ; mettez Numbrio à jour pour le lire. Le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 is damaged: Numbrio cannot read it.</source>
        <translation>%1 est endommagé : Numbrio ne peut pas le lire.</translation>
    </message>
    <message>
        <source>%1 is not a Numbrio record.</source>
        <translation>%1 n’est pas un relevé de Numbrio.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it. Try again in a moment.</source>
        <translation>%1 est occupé : un autre programme le retient. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Write the report of the class this record belongs to, an HTML page, to &lt;file&gt; and exit.</source>
        <translation>Écrire le rapport de la classe de ce relevé, une page HTML, dans &lt;fichier&gt; et quitter.</translation>
    </message>
    <message>
        <source>%1 belongs to no class: it has no class report or class CSV.</source>
        <translation>%1 n’appartient à aucune classe&#xa0;: il n’y a ni rapport ni CSV de classe.</translation>
    </message>
    <message>
        <source>Write where a player stands with each fact asked, as CSV, to &lt;file&gt; and exit.</source>
        <translation>Écrire où en est un joueur pour chaque calcul posé, en CSV, dans &lt;fichier&gt; et quitter.</translation>
    </message>
    <message>
        <source>With --export-csv or --export-facts-csv: write every child of the class, each line led by the child&apos;s name and UUID.</source>
        <translation>Avec --export-csv ou --export-facts-csv&#xa0;: écrire chaque enfant de la classe, chaque ligne commençant par le nom et l’UUID de l’enfant.</translation>
    </message>
    <message>
        <source>With --report or --class-report: the drills of the last &lt;weeks&gt; weeks (4 unless told).</source>
        <translation>Avec --report ou --class-report&#xa0;: les exercices des &lt;semaines&gt; dernières semaines (4 par défaut).</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>With --report or --class-report: every drill of the record.</source>
        <translation>Avec --report ou --class-report&#xa0;: tous les exercices du relevé.</translation>
    </message>
    <message>
        <source>The player of --report, --export-csv and --export-facts-csv; needed when there are several.</source>
        <translation>Le joueur de --report, --export-csv et --export-facts-csv&#xa0;; nécessaire s’il y en a plusieurs.</translation>
    </message>
    <message>
        <source>--weeks and --all go with --report or --class-report.</source>
        <translation>--weeks et --all vont avec --report ou --class-report.</translation>
    </message>
    <message>
        <source>Give --weeks or --all, not both.</source>
        <translation>--weeks ou --all, pas les deux.</translation>
    </message>
    <message>
        <source>--weeks needs a whole number of weeks from 1, not &quot;%1&quot;.</source>
        <translation>--weeks demande un nombre entier de semaines à partir de 1, pas «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>SetupForm</name>
    <message>
        <source>Tables set for %1: %2. The numbers chosen do not go that far. Choose larger numbers, or change the tables in Progress.</source>
        <translation>Tables choisies pour %1&#xa0;: %2. Les nombres choisis ne vont pas jusque-là. Choisis des nombres plus grands, ou change les tables dans Progrès.</translation>
    </message>
    <message>
        <source>Tables set for %1: %2. No numbers of this drill go that far. Change the tables in Progress.</source>
        <translation>Tables choisies pour %1&#xa0;: %2. Aucun nombre de cet exercice ne va jusque-là. Change les tables dans Progrès.</translation>
    </message>
</context>
<context>
    <name>SummaryView</name>
    <message>
        <source>The last two weeks</source>
        <comment>the summary above Progress, named for a screen reader</comment>
        <translation>Les deux dernières semaines</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a day of the calendar strip: %1 the date, %2 the time practised, &quot;25 minutes&quot;</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: not practised</source>
        <comment>a day of the calendar strip: %1 the date</comment>
        <translation>%1&#xa0;: pas d’entraînement</translation>
    </message>
    <message numerus="yes">
        <source>Practised on %n of the last 14 days: %1</source>
        <comment>the calendar strip read aloud: %1 the days, &quot;Monday, 1 December 2026; Tuesday, 2 December 2026&quot;</comment>
        <translation>
            <numerusform>Entraînement %n jour sur les 14 derniers&#xa0;: %1</numerusform>
            <numerusform>Entraînement %n jours sur les 14 derniers&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TablePicker</name>
    <message>
        <source>Tables practised</source>
        <translation>Tables travaillées</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Table de %1</translation>
    </message>
    <message>
        <source>A&amp;ll tables</source>
        <translation>&amp;Toutes les tables</translation>
    </message>
    <message>
        <source>None ticked: all tables are practised. Tick tables to practise only those.</source>
        <translation>Aucune cochée&#xa0;: toutes les tables sont travaillées. Coche des tables pour ne travailler qu&apos;elles.</translation>
    </message>
    <message>
        <source>Only the ticked tables are drilled and reviewed, each fact both ways round. None ticked: all tables.</source>
        <translation>Seules les tables cochées sont travaillées et révisées, chaque calcul dans les deux sens. Aucune cochée&#xa0;: toutes les tables.</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>You need to enter a number!</source>
        <comment>warning: the answer is empty or not a number</comment>
        <translation>Tu dois écrire un nombre&#xa0;!</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <comment>warning: the answer is wrong</comment>
        <translation>Essaie encore&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>a time: &quot;1 minute&quot;, &quot;2 minutes&quot;</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>a time: &quot;1 second&quot;, &quot;2 seconds&quot;</comment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n extra try(s)</source>
        <comment>the wrong answers of a drill: &quot;1 extra try&quot;, &quot;2 extra tries&quot;</comment>
        <translation>
            <numerusform>%n essai de plus</numerusform>
            <numerusform>%n essais de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>It took you %1 and %2
and %3
to complete your Numbrio.</source>
        <comment>the results screen, three lines: %1 &quot;2 minutes&quot;, %2 &quot;5 seconds&quot;, %3 &quot;1 extra try&quot;</comment>
        <translation>Il t&apos;a fallu %1 et %2
et %3
pour finir ton Numbrio.</translation>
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
        <translation>%1 moins %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <comment>a question read aloud: 7 X 8</comment>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <comment>a question read aloud: 12 / 3</comment>
        <translation>%1 divisé par %2</translation>
    </message>
    <message>
        <source>Numbers 1 - 5</source>
        <comment>a level: the tables up to 5</comment>
        <translation>Nombres de 1 à 5</translation>
    </message>
    <message>
        <source>Numbers 1 - 10</source>
        <comment>a level: the tables up to 10</comment>
        <translation>Nombres de 1 à 10</translation>
    </message>
    <message>
        <source>Numbers 1- 12</source>
        <comment>a level: the tables up to 12 (the English lacks a blank)</comment>
        <translation>Nombres de 1 à 12</translation>
    </message>
    <message>
        <source>Numbers 1 - 20</source>
        <comment>a level: the tables up to 20</comment>
        <translation>Nombres de 1 à 20</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>the last line under a list of missed facts such as &quot;7 X 8 = 56&quot;, counting the ones not listed (always 2 or more); also read aloud at the end of the list</comment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <comment>a missed fact with its answer, read aloud: %1 &quot;7 times 8&quot;, %2 &quot;56&quot;</comment>
        <translation>%1 égale %2</translation>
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
        <translation>acquis</translation>
    </message>
    <message>
        <source>slow</source>
        <comment>a fact&apos;s standing: right, but not yet quick</comment>
        <translation>lent</translation>
    </message>
    <message>
        <source>missed</source>
        <comment>a fact&apos;s standing: wrong at its latest try</comment>
        <translation>raté</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <comment>a fact&apos;s standing: never asked</comment>
        <translation>pas encore posé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cell of the progress grid read aloud: %1 &quot;7 times 8&quot;, %2 its standing &quot;fluent&quot;</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n fluent</source>
        <comment>above the grid: how many facts are fluent</comment>
        <translation>
            <numerusform>%n acquis</numerusform>
            <numerusform>%n acquis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slow</source>
        <comment>above the grid: how many facts are slow</comment>
        <translation>
            <numerusform>%n lent</numerusform>
            <numerusform>%n lents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <comment>above the grid: how many facts are missed</comment>
        <translation>
            <numerusform>%n raté</numerusform>
            <numerusform>%n ratés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not yet asked</source>
        <comment>above the grid: how many facts were never asked</comment>
        <translation>
            <numerusform>%n pas encore posé</numerusform>
            <numerusform>%n pas encore posés</numerusform>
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
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <comment>a table in the drills list</comment>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <comment>a table in the drills list</comment>
        <translation>Division</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the numbers of a drill: %1 its top number</comment>
        <translation>jusqu’à %1</translation>
    </message>
    <message>
        <source>in order</source>
        <comment>the order of a drill&apos;s questions</comment>
        <translation>dans l’ordre</translation>
    </message>
    <message>
        <source>random</source>
        <comment>the order of a drill&apos;s questions</comment>
        <translation>au hasard</translation>
    </message>
    <message>
        <source>practice</source>
        <comment>a note in the drills list: a round of missed facts</comment>
        <translation>entraînement</translation>
    </message>
    <message>
        <source>review</source>
        <comment>a note in the drills list: a review round</comment>
        <translation>révision</translation>
    </message>
    <message>
        <source>left early</source>
        <comment>a note in the drills list: the child pressed Exit</comment>
        <translation>arrêté avant la fin</translation>
    </message>
    <message>
        <source>First time %1, best %2, latest %3.</source>
        <comment>the chart of drill times in words: %1, %2, %3 times such as &quot;2:05&quot;</comment>
        <translation>Premier temps %1, meilleur %2, dernier %3.</translation>
    </message>
    <message>
        <source>No finished drill of this table yet.</source>
        <comment>the chart of drill times, empty</comment>
        <translation>Aucun exercice terminé de cette table pour l’instant.</translation>
    </message>
    <message>
        <source>Numbrio: %1&apos;s progress</source>
        <comment>the saved report&apos;s title: %1 the player&apos;s name</comment>
        <translation>Numbrio : progrès de %1</translation>
    </message>
    <message>
        <source>Written %1</source>
        <comment>the saved report: %1 the date and time it was saved</comment>
        <translation>Rédigé le %1</translation>
    </message>
    <message>
        <source>Drills</source>
        <comment>the saved report: heading of the drills</comment>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>No drills yet.</source>
        <comment>the saved report, without drills</comment>
        <translation>Pas encore d’exercice.</translation>
    </message>
    <message>
        <source>%1 up to %2: drill times</source>
        <comment>the saved report: heading of a chart, %1 &quot;Multiplication&quot;, %2 &quot;12&quot;</comment>
        <translation>%1 jusqu’à %2 : temps</translation>
    </message>
    <message numerus="yes">
        <source>%n drill(s)</source>
        <comment>how many drills a player has: &quot;1 drill&quot;, &quot;2 drills&quot;</comment>
        <translation>
            <numerusform>%n exercice</numerusform>
            <numerusform>%n exercices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <comment>above the grid: how many facts are due for review today</comment>
        <translation>
            <numerusform>%n à revoir aujourd&apos;hui</numerusform>
            <numerusform>%n à revoir aujourd&apos;hui</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>above the grid: %1 &quot;3 fluent, 1 slow, 2 missed, 94 not yet asked&quot;, %2 &quot;4 due today&quot;</comment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1, due today</source>
        <comment>a cell of the progress grid due for review, read aloud: %1 &quot;7 times 8: slow&quot;</comment>
        <translation>%1, à revoir aujourd&apos;hui</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>the legend of the grid: the mark of a fact due for review today</comment>
        <translation>à revoir aujourd&apos;hui</translation>
    </message>
    <message numerus="yes">
        <source>Welcome back! Today&apos;s review: %n fact(s).</source>
        <comment>the greeting at start when facts are due for review: &quot;Welcome back! Today&apos;s review: 10 facts.&quot; (10 at most)</comment>
        <translation>
            <numerusform>Re-bonjour&#xa0;! Révision du jour&#xa0;: %n calcul.</numerusform>
            <numerusform>Re-bonjour&#xa0;! Révision du jour&#xa0;: %n calculs.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, comes back on %2</source>
        <comment>a cell of the progress grid, read aloud and as its tooltip: %1 &quot;7 times 8: fluent&quot;, %2 the date it is asked again in a review</comment>
        <translation>%1, revient le %2</translation>
    </message>
    <message>
        <source>%1, not set</source>
        <comment>a cell of the progress grid whose tables are not set for the child, read aloud: %1 &quot;7 times 8: fluent&quot;</comment>
        <translation>%1, non choisi</translation>
    </message>
    <message numerus="yes">
        <source>Due for review today: %n fact(s) in all.</source>
        <comment>for the adult in Progress: the facts of every operation due today</comment>
        <translation>
            <numerusform>À revoir aujourd&apos;hui&#xa0;: %n calcul en tout.</numerusform>
            <numerusform>À revoir aujourd&apos;hui&#xa0;: %n calculs en tout.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>the drill screen during a review: how many facts are left to do</comment>
        <translation>
            <numerusform>encore %n</numerusform>
            <numerusform>encore %n</numerusform>
        </translation>
    </message>
    <message>
        <source>New: %1 came quick and clean</source>
        <comment>beneath the results: facts that became fluent in this drill, %1 &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>Nouveau&#xa0;: %1, vite et sans faute</translation>
    </message>
    <message>
        <source>Review done! %1 came back quick and clean.</source>
        <comment>beneath the results of a review: %1 the facts answered at once and quickly, &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>Révision terminée&#xa0;! %1, vite et sans faute.</translation>
    </message>
    <message>
        <source>Review done! Well tried: these facts come back tomorrow.</source>
        <comment>beneath the results of a review in which no fact was answered at once and quickly</comment>
        <translation>Révision terminée&#xa0;! Bien essayé&#xa0;: ces calculs reviendront demain.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the end of a list of facts: &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>%1 et %2</translation>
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
            <numerusform>%n autre</numerusform>
            <numerusform>%n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kept after a rest of two weeks or more: %1 of %n fluent fact(s) re-checked stayed fluent.</source>
        <comment>for the adult: fluent facts asked again after resting 14 days or more, %1 how many of them were still fluent</comment>
        <translation>
            <numerusform>Redemandés après une pause de deux semaines ou plus&#xa0;: %n calcul acquis&#xa0;; toujours acquis&#xa0;: %1.</numerusform>
            <numerusform>Redemandés après une pause de deux semaines ou plus&#xa0;: %n calculs acquis&#xa0;; toujours acquis&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No fluent fact has been re-checked after a rest of two weeks yet.</source>
        <comment>for the adult: no fluent fact has been asked again after resting 14 days or more</comment>
        <translation>Aucun calcul acquis n&apos;a encore été redemandé après deux semaines de pause.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in %1.</source>
        <comment>the adult&apos;s PIN was typed wrong five times: %1 the time left, &quot;1 minute&quot; or &quot;40 seconds&quot;</comment>
        <translation>Trop de codes PIN erronés. Réessayez dans %1.</translation>
    </message>
    <message>
        <source>%1 plus table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of addition, %1 the table &quot;7&quot;</comment>
        <translation>table d’addition de %1</translation>
    </message>
    <message>
        <source>%1 minus table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of subtraction, %1 the table &quot;7&quot;</comment>
        <translation>table de soustraction de %1</translation>
    </message>
    <message>
        <source>%1 times table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of multiplication, %1 the table &quot;7&quot;</comment>
        <translation>table de %1</translation>
    </message>
    <message>
        <source>%1 division table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of division, %1 the table &quot;7&quot;</comment>
        <translation>table de division par %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: %3 of %n fluent</source>
        <comment>a cell of the class&apos;s heat map read aloud: %1 the child, %2 &quot;7 times table&quot;, %3 how many of the table&apos;s %n facts are fluent</comment>
        <translation>
            <numerusform>%1, %2&#xa0;: %3 sur %n acquis</numerusform>
            <numerusform>%1, %2&#xa0;: %3 sur %n acquis</numerusform>
        </translation>
    </message>
    <message>
        <source>Child</source>
        <comment>the class&apos;s heat map: heading of the children&apos;s names</comment>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Last practised</source>
        <comment>the class&apos;s heat map: heading of the day each child last practised</comment>
        <translation>Dernier entraînement</translation>
    </message>
    <message>
        <source>This week</source>
        <comment>the class&apos;s heat map: heading of the time each child practised this week</comment>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>never</source>
        <comment>the class&apos;s heat map: the day a child last practised, for a child with no drill</comment>
        <translation>jamais</translation>
    </message>
    <message>
        <source>%1, last practised: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 the day or &quot;never&quot;</comment>
        <translation>%1, dernier entraînement&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, this week: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 the time practised this week, &quot;25 minutes&quot;</comment>
        <translation>%1, cette semaine&#xa0;: %2</translation>
    </message>
    <message>
        <source>Numbrio: the class&apos;s progress</source>
        <comment>the class report&apos;s title</comment>
        <translation>Numbrio&#xa0;: les progrès de la classe</translation>
    </message>
    <message>
        <source>Share of each table&apos;s facts that are fluent:</source>
        <comment>the legend of the class&apos;s heat map, before its colours</comment>
        <translation>Part des calculs acquis de chaque table&#xa0;:</translation>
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
        <translation>Test des tables</translation>
    </message>
    <message>
        <source>Times tables check scores</source>
        <comment>the heading of the chart of times tables check scores</comment>
        <translation>Scores au test des tables</translation>
    </message>
    <message>
        <source>Questions right</source>
        <comment>the side of the chart of times tables check scores</comment>
        <translation>Questions justes</translation>
    </message>
    <message>
        <source>Day of the check</source>
        <comment>the bottom of the chart of times tables check scores</comment>
        <translation>Jour du test</translation>
    </message>
    <message>
        <source>%1 out of %2 on %3</source>
        <comment>a times tables check&apos;s score in words: %1 questions right, %2 asked, %3 the day, &quot;3 March&quot;</comment>
        <translation>%1 sur %2 le %3</translation>
    </message>
    <message>
        <source>Times tables check: %1</source>
        <comment>the check&apos;s scores in words, read aloud and in the report: %1 the latest scores, newest first, &quot;21 out of 25 on 3 March, 18 out of 25 on 24 February&quot;</comment>
        <translation>Test des tables&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>the saved report: the days it covers, %1 the first and %2 the last date</comment>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>the saved report: the head of every printed page, %1 the player&apos;s name, %2 &quot;1/11/2026 to 28/11/2026&quot;</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <comment>the saved report: one day of drills, %1 the date, %2 &quot;3 drills&quot;, %3 &quot;12 minutes&quot;, %4 the tables drilled, &quot;Multiplication and Division&quot;</comment>
        <translation>%1&#xa0;: %2, %3&#xa0;; %4</translation>
    </message>
    <message>
        <source>No drills from %1 to %2.</source>
        <comment>the saved report: no drill in the days it covers</comment>
        <translation>Aucun exercice du %1 au %2.</translation>
    </message>
    <message>
        <source>No table was practised in these weeks, so no grid is shown.</source>
        <comment>the saved report: no drill in the days it covers, so no fact grid</comment>
        <translation>Aucune table n’a été travaillée pendant ces semaines, donc aucune grille n’est affichée.</translation>
    </message>
    <message>
        <source>How to read it: the row is the number taken away, the column the answer. Row 5, column 7: 12 − 5 = 7.</source>
        <comment>the saved report: beside the subtraction grid</comment>
        <translation>Comment le lire&#xa0;: la ligne est le nombre retiré, la colonne le résultat. Ligne 5, colonne 7&#xa0;: 12 − 5 = 7.</translation>
    </message>
    <message>
        <source>How to read it: the row is the number divided by, the column the answer. Row 4, column 5: 20 ÷ 4 = 5.</source>
        <comment>the saved report: beside the division grid</comment>
        <translation>Comment le lire&#xa0;: la ligne est le diviseur, la colonne le résultat. Ligne 4, colonne 5&#xa0;: 20 ÷ 4 = 5.</translation>
    </message>
    <message>
        <source>All on %1, so there is no chart yet. %2</source>
        <comment>the saved report: the drills of a chart fell on one day, %1 the date, %2 &quot;First time 3:05, best 2:10, latest 2:20.&quot;</comment>
        <translation>Tout le %1, donc pas encore de graphique. %2</translation>
    </message>
    <message>
        <source>Time of the drill (minutes:seconds)</source>
        <comment>the saved report: the upright axis of a chart of drill times</comment>
        <translation>Durée de l’exercice (minutes:secondes)</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>the saved report: the axis of a chart along the days</comment>
        <translation>Jour</translation>
    </message>
    <message>
        <source>No fluent fact was re-checked after a rest of two weeks or more in these weeks.</source>
        <comment>the saved report: no fact asked again after a long rest in the days it covers</comment>
        <translation>Aucun calcul acquis n’a été revérifié après une pause de deux semaines ou plus pendant ces semaines.</translation>
    </message>
    <message>
        <source>Latest check</source>
        <comment>the heading of each child&apos;s latest times tables check score</comment>
        <translation>Dernier test</translation>
    </message>
    <message>
        <source>none yet</source>
        <comment>a child who has not done a times tables check</comment>
        <translation>aucun pour l’instant</translation>
    </message>
    <message>
        <source>%1, latest times tables check: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 &quot;21 out of 25 on 3 March&quot; or &quot;none yet&quot;</comment>
        <translation>%1, dernier test des tables&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <comment>the times tables check, read aloud when the child asks: the time left for the question</comment>
        <translation>
            <numerusform>%n seconde restante</numerusform>
            <numerusform>%n secondes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>a time: &quot;1 hour&quot;, &quot;2 hours&quot;</comment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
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
            <numerusform>Entraînement %n jour sur les 14 derniers, %1 en tout.</numerusform>
            <numerusform>Entraînement %n jours sur les 14 derniers, %1 en tout.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not practised in the last 14 days.</source>
        <comment>the summary above Progress: no drill in 14 days</comment>
        <translation>Pas d’entraînement ces 14 derniers jours.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n fluent (%2 two weeks ago)</source>
        <comment>the summary above Progress: %1 &quot;Multiplication&quot;, %n its fluent facts now, %2 how many were fluent 14 days ago</comment>
        <translation>
            <numerusform>%1&#xa0;: %n acquis (%2 il y a deux semaines)</numerusform>
            <numerusform>%1&#xa0;: %n acquis (%2 il y a deux semaines)</numerusform>
        </translation>
    </message>
    <message>
        <source>Next to practise: %1</source>
        <comment>the summary above Progress: %1 the facts that would help most, &quot;7 × 8, 6 × 7 and 9 × 4&quot;</comment>
        <translation>À travailler ensuite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Next to practise: nothing missed, slow or due just now.</source>
        <comment>the summary above Progress, when no fact needs practice</comment>
        <translation>À travailler ensuite&#xa0;: rien de raté, de lent ou à revoir pour l’instant.</translation>
    </message>
    <message>
        <source>Fluent: right at the first try, on their own, within %1, in 2 of their last 3 tries.</source>
        <comment>a standing explained in words: %1 the child&apos;s time for a fluent answer, &quot;6 seconds&quot;</comment>
        <translation>Acquis&#xa0;: juste du premier coup, sans aide, en moins de %1, à 2 des 3 derniers essais.</translation>
    </message>
    <message>
        <source>Slow: right at the first try last time, but not yet quick and on their own in 2 of their last 3 tries.</source>
        <comment>a standing explained in words</comment>
        <translation>Lent&#xa0;: juste du premier coup la dernière fois, mais pas encore rapide et sans aide à 2 des 3 derniers essais.</translation>
    </message>
    <message>
        <source>Missed: the last try was wrong or not finished.</source>
        <comment>a standing explained in words</comment>
        <translation>Raté&#xa0;: le dernier essai était faux ou pas terminé.</translation>
    </message>
    <message>
        <source>Not yet asked: no drill has asked it so far.</source>
        <comment>a standing explained in words</comment>
        <translation>Pas encore posé&#xa0;: aucun exercice ne l’a encore demandé.</translation>
    </message>
    <message>
        <source>Due (%1): comes back in a review today.</source>
        <comment>a mark explained in words: %1 the mark of a fact due for review, an arrow coming round</comment>
        <translation>À revoir (%1)&#xa0;: revient aujourd’hui dans une révision.</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <comment>a times tables check&apos;s score on the chart of scores: %1 questions right, %2 questions asked</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <comment>a note in the drills list: a times tables check&apos;s score, %1 questions right, %2 questions asked</comment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>This program is designed to help your child learn  their Numbrio through rote memorization.   The program will time them so they can see how long it took them to complete all the math problems.  The faster they can do them, the better they know their math.</source>
        <translation>Ce programme aide votre enfant à apprendre ses tables par cœur avec Numbrio. Le programme le chronomètre, pour qu&apos;il voie combien de temps il lui a fallu pour faire tous les calculs. Plus il va vite, mieux il connaît ses tables.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>frmCheck</name>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Practise These</source>
        <translation>Les refaire</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Practice %1 of %2</source>
        <translation>Entraînement %1 sur %2</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>The check begins</source>
        <translation>Le test commence</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Sans limite de temps</translation>
    </message>
    <message>
        <source>Between questions</source>
        <translation>Entre deux questions</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation>Veux-tu arrêter maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Times Tables Check</source>
        <translation>Test des tables</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>Choose a Table</source>
        <translation>Choisis une opération</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>You need to choose
Addition, Subtraction, Multiplication or Division.</source>
        <translation>Tu dois choisir
Addition, Soustraction, Multiplication ou Division.</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progrès</translation>
    </message>
</context>
<context>
    <name>frmClass</name>
    <message>
        <source>could not be read (half copied, or damaged)</source>
        <translation>illisible (à moitié copié, ou endommagé)</translation>
    </message>
    <message>
        <source>written by a newer Numbrio</source>
        <translation>écrit par un Numbrio plus récent</translation>
    </message>
    <message>
        <source>a class list from a computer that may not change it</source>
        <translation>une liste de classe venant d’un ordinateur qui ne peut pas la modifier</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>This computer has joined the class in this folder. It shares its answers with the class from now on.</source>
        <translation>Cet ordinateur a rejoint la classe de ce dossier. Il partage désormais ses réponses avec la classe.</translation>
    </message>
    <message>
        <source>A class was started in this folder, and this computer is its teacher&apos;s computer: the children on it are the class. Give the folder to the other computers of the class to join.</source>
        <translation>Une classe a été créée dans ce dossier, et cet ordinateur est celui de l’enseignant&#xa0;: les enfants qui s’y trouvent forment la classe. Donnez le dossier aux autres ordinateurs de la classe pour qu’ils la rejoignent.</translation>
    </message>
    <message>
        <source>The folder could not be read or written. Check that this computer can reach it, then try again.</source>
        <translation>Le dossier n’a pas pu être lu ou écrit. Vérifiez que cet ordinateur y a accès, puis réessayez.</translation>
    </message>
    <message>
        <source>This computer is in another class. Leave that class first.</source>
        <translation>Cet ordinateur est dans une autre classe. Quittez d’abord cette classe.</translation>
    </message>
    <message>
        <source>Numbrio cannot write its record on this computer, so it cannot join a class.</source>
        <translation>Numbrio ne peut pas écrire son relevé sur cet ordinateur, il ne peut donc pas rejoindre une classe.</translation>
    </message>
    <message>
        <source>The class folder could not be reached. Answers are kept on this computer and shared when it can be reached again.</source>
        <translation>Le dossier de la classe est injoignable. Les réponses sont gardées sur cet ordinateur et partagées dès qu’il sera de nouveau accessible.</translation>
    </message>
    <message>
        <source>This computer has not shared with the class yet.</source>
        <translation>Cet ordinateur n’a encore rien partagé avec la classe.</translation>
    </message>
    <message>
        <source>Last shared with the class: %1</source>
        <translation>Dernier partage avec la classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Children on this computer and in the class</source>
        <translation>Enfants sur cet ordinateur et dans la classe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Join a class</source>
        <translation>Rejoindre une classe</translation>
    </message>
    <message>
        <source>Class folder</source>
        <translation>Dossier de la classe</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Choisir le &amp;dossier...</translation>
    </message>
    <message>
        <source>&amp;Start a class here (the folder holds none yet)</source>
        <translation>&amp;Créer une classe ici (le dossier n’en contient pas encore)</translation>
    </message>
    <message>
        <source>Class &amp;name:</source>
        <translation>&amp;Nom de la classe&#xa0;:</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>Nom de la classe</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Class folder:</source>
        <translation>Dossier de la classe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Leave the Class...</source>
        <translation>&amp;Quitter la classe...</translation>
    </message>
    <message>
        <source>Add a &amp;Teacher&apos;s Computer...</source>
        <translation>Ajouter l’ordinateur d’un &amp;enseignant...</translation>
    </message>
    <message>
        <source>Class folder: %1</source>
        <translation>Dossier de la classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>This computer is not in a class.</source>
        <translation>Cet ordinateur n’est dans aucune classe.</translation>
    </message>
    <message>
        <source>Class %1. This is its teacher&apos;s computer: its players are the class.</source>
        <translation>Classe %1. C’est l’ordinateur de l’enseignant&#xa0;: ses joueurs forment la classe.</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>This computer&apos;s code: %1</source>
        <translation>Code de cet ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>%1 is on this computer and in the class.</source>
        <translation>%1 est sur cet ordinateur et dans la classe.</translation>
    </message>
    <message>
        <source>Join Them...</source>
        <translation>&amp;Réunir...</translation>
    </message>
    <message>
        <source>Join %1 of this computer and of the class</source>
        <translation>Réunir %1 de cet ordinateur et de la classe</translation>
    </message>
    <message>
        <source>Files in the class folder left out of the last share (tried again at the next):</source>
        <translation>Fichiers du dossier de la classe laissés de côté au dernier partage (réessayés au prochain)&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Choose the Class Folder</source>
        <translation>Choisir le dossier de la classe</translation>
    </message>
    <message>
        <source>Choose the class folder first.</source>
        <translation>Choisissez d’abord le dossier de la classe.</translation>
    </message>
    <message>
        <source>Give the new class a name, such as 3B.</source>
        <translation>Donnez un nom à la nouvelle classe, par exemple CE2.</translation>
    </message>
    <message>
        <source>Joining the class...</source>
        <translation>Connexion à la classe...</translation>
    </message>
    <message>
        <source>Leave the class?

This computer stops sharing with the class. Nothing is deleted: its record keeps every answer, and what it shared stays in the class folder.</source>
        <translation>Quitter la classe&#xa0;?

Cet ordinateur cesse de partager avec la classe. Rien n’est effacé&#xa0;: son relevé garde chaque réponse, et ce qu’il a partagé reste dans le dossier de la classe.</translation>
    </message>
    <message>
        <source>Leave the Class</source>
        <translation>Quitter la classe</translation>
    </message>
    <message>
        <source>This computer has left the class.</source>
        <translation>Cet ordinateur a quitté la classe.</translation>
    </message>
    <message>
        <source>Add a Teacher&apos;s Computer</source>
        <translation>Ajouter l’ordinateur d’un enseignant</translation>
    </message>
    <message>
        <source>That computer&apos;s code (its Class window shows it):</source>
        <translation>Code de cet ordinateur (sa fenêtre Classe l’affiche)&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a computer&apos;s code. A code looks like this: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas le code d’un ordinateur. Un code ressemble à ceci&#xa0;: %2</translation>
    </message>
    <message>
        <source>That computer may now change the class too.</source>
        <translation>Cet ordinateur peut maintenant modifier la classe lui aussi.</translation>
    </message>
    <message>
        <source>That computer could not be added as a teacher&apos;s computer.</source>
        <translation>Cet ordinateur n’a pas pu être ajouté comme ordinateur d’un enseignant.</translation>
    </message>
    <message>
        <source>%1 could not be found on this computer and in the class.</source>
        <translation>%1 est introuvable sur cet ordinateur et dans la classe.</translation>
    </message>
    <message>
        <source>Is %1 on this computer the same child as %1 in the class?

If so, their answers become one record, on every computer of the class. It cannot be undone.</source>
        <translation>%1 sur cet ordinateur est-il le même enfant que %1 dans la classe&#xa0;?

Si oui, ses réponses ne forment plus qu’un relevé, sur chaque ordinateur de la classe. C’est définitif.</translation>
    </message>
    <message>
        <source>Join Them</source>
        <translation>Réunir</translation>
    </message>
    <message>
        <source>%1 is one child now, on this computer and in the class.</source>
        <translation>%1 ne fait plus qu’un enfant, sur cet ordinateur et dans la classe.</translation>
    </message>
    <message>
        <source>%1 could not be joined.</source>
        <translation>%1 n’a pas pu être réuni.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Enter Answer</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Calculator Is Unavailable At This Time</source>
        <translation>La calculatrice n&apos;est pas disponible pour le moment</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Joueur :</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Re&amp;nommer...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Addition facts</source>
        <translation>Faits d’addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Subtraction facts</source>
        <translation>Faits de soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Multiplication facts</source>
        <translation>Faits de multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Division facts</source>
        <translation>Faits de division</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Drill times</source>
        <translation>Temps des exercices</translation>
    </message>
    <message>
        <source>Settings of the player</source>
        <translation>Réglages du joueur</translation>
    </message>
    <message>
        <source>Show the &amp;clock while playing</source>
        <translation>Afficher l’&amp;horloge pendant le jeu</translation>
    </message>
    <message>
        <source>Save &amp;Report...</source>
        <translation>Enregistrer le &amp;rapport...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Extra tries</source>
        <translation>Essais de plus</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Add a Player</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: a name has 1 to 40 characters, and no two players share one.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ajouté : un nom a de 1 à 40 caractères, et deux joueurs ne peuvent pas avoir le même.</translation>
    </message>
    <message>
        <source>Rename a Player</source>
        <translation>Renommer un joueur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the new name: a name has 1 to 40 characters, and no two players share one.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être le nouveau nom : un nom a de 1 à 40 caractères, et deux joueurs ne peuvent pas avoir le même.</translation>
    </message>
    <message>
        <source>Remove a Player</source>
        <translation>Supprimer un joueur</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Les réglages n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>%1 progress.html</source>
        <translation>%1 progrès.html</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Pages web (*.html)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 réponses.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Remove %1?

This deletes %1&apos;s %2 and every answer in them, for good. It cannot be undone.</source>
        <translation>Supprimer %1&#xa0;?

Cela efface pour de bon les exercices de %1 (%2) et toutes leurs réponses. C’est irréversible.</translation>
    </message>
    <message>
        <source>&amp;Fluent within:</source>
        <translation>&amp;Acquis en moins de&#xa0;:</translation>
    </message>
    <message>
        <source>Fluent within</source>
        <translation>Acquis en moins de</translation>
    </message>
    <message>
        <source>table not set</source>
        <translation>table non choisie</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>C&amp;lass...</source>
        <translation>C&amp;lasse...</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>The class&apos;s tables</source>
        <translation>Les tables de la classe</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Change P&amp;IN...</source>
        <translation>Changer le code P&amp;IN...</translation>
    </message>
    <message>
        <source>Set P&amp;IN...</source>
        <translation>Définir un code P&amp;IN...</translation>
    </message>
    <message>
        <source>&amp;Time limit in the times tables check</source>
        <translation>&amp;Temps limité au test des tables</translation>
    </message>
    <message>
        <source>Time limit in the times tables check</source>
        <translation>Temps limité au test des tables</translation>
    </message>
    <message>
        <source>Off: the child answers each question of the check without a time limit.</source>
        <translation>Désactivé&#xa0;: l’enfant répond à chaque question du test sans limite de temps.</translation>
    </message>
    <message>
        <source>Export Fact&amp;s CSV...</source>
        <translation>Exporter les &amp;calculs en CSV...</translation>
    </message>
    <message>
        <source>Export facts CSV</source>
        <translation>Exporter les calculs en CSV</translation>
    </message>
    <message>
        <source>Report co&amp;vers:</source>
        <translation>Le rapport &amp;couvre&#xa0;:</translation>
    </message>
    <message>
        <source>Report covers</source>
        <translation>Le rapport couvre</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>4 dernières semaines</translation>
    </message>
    <message>
        <source>All drills</source>
        <translation>Tous les exercices</translation>
    </message>
    <message>
        <source>Export Facts CSV</source>
        <translation>Exporter les calculs en CSV</translation>
    </message>
    <message>
        <source>%1 facts.csv</source>
        <translation>%1 calculs.csv</translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message>
        <source>&amp;Review Them</source>
        <translation>&amp;Les revoir</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Pas maintenant</translation>
    </message>
</context>
<context>
    <name>frmStartMultiply</name>
    <message>
        <source>Choose the numbers to use</source>
        <translation>Choisis les nombres</translation>
    </message>
    <message>
        <source>1st - 3rd Grade</source>
        <translation>Du CP au CE2</translation>
    </message>
    <message>
        <source>4th - 6th Grade</source>
        <translation>Du CM1 à la 6e</translation>
    </message>
    <message>
        <source>Choose an Order</source>
        <translation>Choisis un ordre</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Dans l&apos;ordre</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>You need to choose the numbers to use.</source>
        <translation>Tu dois choisir les nombres.</translation>
    </message>
    <message>
        <source>You need to select an order.</source>
        <translation>Tu dois choisir un ordre.</translation>
    </message>
    <message>
        <source>Times Tables &amp;Check</source>
        <translation>&amp;Test des tables</translation>
    </message>
</context>
<context>
    <name>frmTimeEnd</name>
    <message>
        <source>Start Over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Division Table</source>
        <translation>Tables de division</translation>
    </message>
    <message>
        <source>Multiplication Table</source>
        <translation>Tables de multiplication</translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation>Veux-tu quitter maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Practise These</source>
        <translation>Les refaire</translation>
    </message>
</context>
<context>
    <name>frmWhoIsPlaying</name>
    <message>
        <source>Who is playing?</source>
        <translation>Qui joue&#xa0;?</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
</context>
</TS>
