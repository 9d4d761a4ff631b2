<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AdultLeave</name>
    <message>
        <source>That PIN is not right.</source>
        <translation>Ese PIN no es correcto.</translation>
    </message>
    <message>
        <source>The PIN could not be saved in the settings.</source>
        <translation>No se pudo guardar el PIN en los ajustes.</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Appeal</name>
    <message>
        <source>Numbrio is free. If it helps your child, please support its makers with a voluntary contribution.</source>
        <translation>Numbrio es gratuito. Si ayuda a su hijo, apoye a los creadores de Numbrio con una contribución voluntaria.</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>The Numbrio developers</source>
        <translation>Los desarrolladores de Numbrio</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Drills a child in the arithmetic tables and keeps a record of the answers.</source>
        <translation>Practica con un niño las tablas de aritmética y guarda un registro de las respuestas.</translation>
    </message>
    <message>
        <source>Keep the record of answers in &lt;folder&gt;, on this computer or a USB stick (not in a shared network folder).</source>
        <translation>Guardar el registro de respuestas en &lt;carpeta&gt;, en este ordenador o en una memoria USB (no en una carpeta compartida de la red).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir necesita una carpeta.</translation>
    </message>
    <message>
        <source>--player needs a name.</source>
        <translation>--player necesita un nombre.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 se indica más de una vez.</translation>
    </message>
    <message>
        <source>Numbrio knows no folder for the record here; name one with --data-dir.</source>
        <translation>Numbrio no conoce aquí ninguna carpeta para el registro; indique una con --data-dir.</translation>
    </message>
    <message>
        <source>--report and --export-csv name the same file.</source>
        <translation>--report y --export-csv indican el mismo archivo.</translation>
    </message>
    <message>
        <source>Join the class that shares through &lt;folder&gt; (a school share, a synced folder or a USB stick) at start, unless this record is in a class already. It only joins a class that a teacher started there.</source>
        <translation>Al iniciar, unirse a la clase que comparte mediante &lt;carpeta&gt; (una carpeta compartida de la escuela, una carpeta sincronizada o una memoria USB), salvo que este registro ya esté en una clase. Solo se une a una clase que un docente creó allí.</translation>
    </message>
    <message>
        <source>--class-folder needs a folder.</source>
        <translation>--class-folder necesita una carpeta.</translation>
    </message>
    <message>
        <source>%1 and %2 name the same file.</source>
        <translation>%1 y %2 indican el mismo archivo.</translation>
    </message>
    <message>
        <source>--class-folder goes with the window, not with --report or --export-csv.</source>
        <translation>--class-folder va con la ventana, no con --report ni --export-csv.</translation>
    </message>
    <message>
        <source>--class goes with --export-csv or --export-facts-csv.</source>
        <translation>--class va con --export-csv o --export-facts-csv.</translation>
    </message>
    <message>
        <source>--class writes every child of the class; leave out --player.</source>
        <translation>--class escribe cada niño de la clase; quite --player.</translation>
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
        <translation>Elige los números</translation>
    </message>
    <message>
        <source>1st - 3rd Grade</source>
        <translation>1.º - 3.º curso</translation>
    </message>
    <message>
        <source>4th - 6th Grade</source>
        <translation>4.º - 6.º curso</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>it is neither a file nor a pipe</source>
        <translation>no es ni un archivo ni una tubería</translation>
    </message>
    <message>
        <source>%1 is the record of answers or one of its files: write to another file.</source>
        <translation>%1 es el registro de respuestas o uno de sus archivos: escriba en otro archivo.</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Adult PIN</source>
        <translation>PIN del adulto</translation>
    </message>
    <message>
        <source>This is for an adult. Type the PIN to go on.</source>
        <translation>Esto es para un adulto. Escriba el PIN para seguir.</translation>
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
        <translation>Elija un PIN de 4 a 8 cifras. Se pedirá para añadir, renombrar y quitar jugadores y para cambiar sus ajustes.</translation>
    </message>
    <message>
        <source>&amp;New PIN:</source>
        <translation>&amp;PIN nuevo:</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>PIN nuevo</translation>
    </message>
    <message>
        <source>Re&amp;peat it:</source>
        <translation>&amp;Repítalo:</translation>
    </message>
    <message>
        <source>Repeat the new PIN</source>
        <translation>Repetir el PIN nuevo</translation>
    </message>
    <message>
        <source>&amp;Remove the PIN</source>
        <translation>&amp;Quitar el PIN</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Un PIN tiene de 4 a 8 cifras.</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>Los dos PIN no son iguales.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
        <translation>Numbrio no ha podido leer su registro de respuestas, así que ha empezado uno nuevo. El archivo antiguo se ha guardado, sin cambios, como:
%1</translation>
    </message>
    <message>
        <source>The record of answers in %1 was written by a newer version of Numbrio, so this version leaves it as it is. The drills work as always, but answers are not kept until Numbrio is updated.</source>
        <translation>El registro de respuestas de %1 lo escribió una versión más reciente de Numbrio, así que esta versión lo deja como está. Los ejercicios funcionan como siempre, pero las respuestas no se guardan hasta que se actualice Numbrio.</translation>
    </message>
    <message>
        <source>Numbrio cannot save answers in %1: the folder cannot be written, the disk is full, or another program is holding the file. The drills work as always, but answers are not kept until Numbrio is started again. What was saved before is safe.</source>
        <translation>Numbrio no puede guardar las respuestas en %1: no se puede escribir en la carpeta, el disco está lleno u otro programa tiene el archivo bloqueado. Los ejercicios funcionan como siempre, pero las respuestas no se guardan hasta que Numbrio se vuelva a abrir. Lo que se guardó antes está a salvo.</translation>
    </message>
    <message>
        <source>The file %1 is not a Numbrio record of answers: another program may have put it there. Numbrio has not changed it; it has been kept, unchanged, as:
%2
and a new record has been started.</source>
        <translation>El archivo %1 no es un registro de respuestas de Numbrio: puede que otro programa lo haya puesto ahí. Numbrio no lo ha cambiado; se ha guardado, sin cambios, como:
%2
y se ha empezado un registro nuevo.</translation>
    </message>
    <message>
        <source>Another program is holding the record of answers in %1, so Numbrio cannot save answers in it. The drills work as always, but answers are not kept until Numbrio is started again. What was saved before is safe.</source>
        <translation>Otro programa tiene bloqueado el registro de respuestas en %1, así que Numbrio no puede guardar respuestas en él. Los ejercicios funcionan como siempre, pero las respuestas no se guardan hasta que Numbrio se vuelva a abrir. Lo que se guardó antes está a salvo.</translation>
    </message>
    <message>
        <source>Numbrio could not read its record of answers in %1. What could not be read is not shown; the file is left as it is.</source>
        <translation>Numbrio no ha podido leer su registro de respuestas en %1. Lo que no se ha podido leer no se muestra; el archivo se deja como está.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>The record has no player yet.</source>
        <translation>Aún no hay ningún jugador.</translation>
    </message>
    <message>
        <source>Name a player with --player; the record has: %1</source>
        <translation>Indique un jugador con --player; hay: %1</translation>
    </message>
    <message>
        <source>No player named &quot;%1&quot;; the record has: %2</source>
        <translation>Ningún jugador se llama «%1»; hay: %2</translation>
    </message>
    <message>
        <source>Write a player&apos;s progress report, an HTML page, to &lt;file&gt; and exit.</source>
        <translation>Escribir el informe de progreso de un jugador, una página HTML, en &lt;file&gt; y salir.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Write every answer of a player, as CSV, to &lt;file&gt; and exit.</source>
        <translation>Escribir todas las respuestas de un jugador, en CSV, en &lt;file&gt; y salir.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Numbrio has no record of any player here: there is no %1.</source>
        <translation>Numbrio no tiene aquí ningún registro de jugadores: no existe %1.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Numbrio; update Numbrio to read it. The file is left as it is.</source>
        <translation>%1 lo escribió una versión más reciente de Numbrio; actualice Numbrio para leerlo. El archivo se deja como está.</translation>
    </message>
    <message>
        <source>%1 is damaged: Numbrio cannot read it.</source>
        <translation>%1 está dañado: Numbrio no puede leerlo.</translation>
    </message>
    <message>
        <source>%1 is not a Numbrio record.</source>
        <translation>%1 no es un registro de Numbrio.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it. Try again in a moment.</source>
        <translation>%1 está ocupado: otro programa lo retiene. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Write the report of the class this record belongs to, an HTML page, to &lt;file&gt; and exit.</source>
        <translation>Escribir el informe de la clase a la que pertenece este registro, una página HTML, en &lt;archivo&gt; y salir.</translation>
    </message>
    <message>
        <source>%1 belongs to no class: it has no class report or class CSV.</source>
        <translation>%1 no pertenece a ninguna clase: no tiene informe ni CSV de clase.</translation>
    </message>
    <message>
        <source>Write where a player stands with each fact asked, as CSV, to &lt;file&gt; and exit.</source>
        <translation>Escribir cómo va un jugador con cada operación preguntada, en CSV, en &lt;archivo&gt; y salir.</translation>
    </message>
    <message>
        <source>With --export-csv or --export-facts-csv: write every child of the class, each line led by the child&apos;s name and UUID.</source>
        <translation>Con --export-csv o --export-facts-csv: escribir cada niño de la clase, cada línea encabezada por el nombre y el UUID del niño.</translation>
    </message>
    <message>
        <source>With --report or --class-report: the drills of the last &lt;weeks&gt; weeks (4 unless told).</source>
        <translation>Con --report o --class-report: los ejercicios de las últimas &lt;semanas&gt; semanas (4 si no se indica).</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>With --report or --class-report: every drill of the record.</source>
        <translation>Con --report o --class-report: todos los ejercicios del registro.</translation>
    </message>
    <message>
        <source>The player of --report, --export-csv and --export-facts-csv; needed when there are several.</source>
        <translation>El jugador de --report, --export-csv y --export-facts-csv; necesario si hay varios.</translation>
    </message>
    <message>
        <source>--weeks and --all go with --report or --class-report.</source>
        <translation>--weeks y --all van con --report o --class-report.</translation>
    </message>
    <message>
        <source>Give --weeks or --all, not both.</source>
        <translation>--weeks o --all, no ambos.</translation>
    </message>
    <message>
        <source>--weeks needs a whole number of weeks from 1, not &quot;%1&quot;.</source>
        <translation>--weeks necesita un número entero de semanas desde 1, no «%1».</translation>
    </message>
</context>
<context>
    <name>SetupForm</name>
    <message>
        <source>Tables set for %1: %2. The numbers chosen do not go that far. Choose larger numbers, or change the tables in Progress.</source>
        <translation>Tablas elegidas para %1: %2. Los números elegidos no llegan tan lejos. Elige números más grandes o cambia las tablas en Progreso.</translation>
    </message>
    <message>
        <source>Tables set for %1: %2. No numbers of this drill go that far. Change the tables in Progress.</source>
        <translation>Tablas elegidas para %1: %2. Ningún número de este ejercicio llega tan lejos. Cambia las tablas en Progreso.</translation>
    </message>
</context>
<context>
    <name>SummaryView</name>
    <message>
        <source>The last two weeks</source>
        <comment>the summary above Progress, named for a screen reader</comment>
        <translation>Las dos últimas semanas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a day of the calendar strip: %1 the date, %2 the time practised, &quot;25 minutes&quot;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not practised</source>
        <comment>a day of the calendar strip: %1 the date</comment>
        <translation>%1: sin práctica</translation>
    </message>
    <message numerus="yes">
        <source>Practised on %n of the last 14 days: %1</source>
        <comment>the calendar strip read aloud: %1 the days, &quot;Monday, 1 December 2026; Tuesday, 2 December 2026&quot;</comment>
        <translation>
            <numerusform>Practicó %n de los últimos 14 días: %1</numerusform>
            <numerusform>Practicó %n de los últimos 14 días: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TablePicker</name>
    <message>
        <source>Tables practised</source>
        <translation>Tablas practicadas</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tabla del %1</translation>
    </message>
    <message>
        <source>A&amp;ll tables</source>
        <translation>&amp;Todas las tablas</translation>
    </message>
    <message>
        <source>None ticked: all tables are practised. Tick tables to practise only those.</source>
        <translation>Ninguna marcada: se practican todas las tablas. Marca tablas para practicar solo esas.</translation>
    </message>
    <message>
        <source>Only the ticked tables are drilled and reviewed, each fact both ways round. None ticked: all tables.</source>
        <translation>Solo se practican y repasan las tablas marcadas, cada operación en los dos sentidos. Ninguna marcada: todas las tablas.</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>You need to enter a number!</source>
        <comment>warning: the answer is empty or not a number</comment>
        <translation>¡Tienes que escribir un número!</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <comment>warning: the answer is wrong</comment>
        <translation>¡Inténtalo otra vez!</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>a time: &quot;1 minute&quot;, &quot;2 minutes&quot;</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>a time: &quot;1 second&quot;, &quot;2 seconds&quot;</comment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n extra try(s)</source>
        <comment>the wrong answers of a drill: &quot;1 extra try&quot;, &quot;2 extra tries&quot;</comment>
        <translation>
            <numerusform>%n intento de más</numerusform>
            <numerusform>%n intentos de más</numerusform>
        </translation>
    </message>
    <message>
        <source>It took you %1 and %2
and %3
to complete your Numbrio.</source>
        <comment>the results screen, three lines: %1 &quot;2 minutes&quot;, %2 &quot;5 seconds&quot;, %3 &quot;1 extra try&quot;</comment>
        <translation>Has tardado %1 y %2,
con %3,
en completar tu Numbrio.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the clock, read to a blind child: %1 &quot;1 minute&quot;, %2 &quot;15 seconds&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <comment>a question read aloud: 5 + 1</comment>
        <translation>%1 más %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <comment>a question read aloud: 9 - 2</comment>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <comment>a question read aloud: 7 X 8</comment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <comment>a question read aloud: 12 / 3</comment>
        <translation>%1 entre %2</translation>
    </message>
    <message>
        <source>Numbers 1 - 5</source>
        <comment>a level: the tables up to 5</comment>
        <translation>Números del 1 al 5</translation>
    </message>
    <message>
        <source>Numbers 1 - 10</source>
        <comment>a level: the tables up to 10</comment>
        <translation>Números del 1 al 10</translation>
    </message>
    <message>
        <source>Numbers 1- 12</source>
        <comment>a level: the tables up to 12 (the English lacks a blank)</comment>
        <translation>Números del 1 al 12</translation>
    </message>
    <message>
        <source>Numbers 1 - 20</source>
        <comment>a level: the tables up to 20</comment>
        <translation>Números del 1 al 20</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>the last line under a list of missed facts such as &quot;7 X 8 = 56&quot;, counting the ones not listed (always 2 or more); also read aloud at the end of the list</comment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <comment>a missed fact with its answer, read aloud: %1 &quot;7 times 8&quot;, %2 &quot;56&quot;</comment>
        <translation>%1 es igual a %2</translation>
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
        <translation>dominado</translation>
    </message>
    <message>
        <source>slow</source>
        <comment>a fact&apos;s standing: right, but not yet quick</comment>
        <translation>lento</translation>
    </message>
    <message>
        <source>missed</source>
        <comment>a fact&apos;s standing: wrong at its latest try</comment>
        <translation>fallado</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <comment>a fact&apos;s standing: never asked</comment>
        <translation>aún no preguntado</translation>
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
            <numerusform>%n dominado</numerusform>
            <numerusform>%n dominados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slow</source>
        <comment>above the grid: how many facts are slow</comment>
        <translation>
            <numerusform>%n lento</numerusform>
            <numerusform>%n lentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <comment>above the grid: how many facts are missed</comment>
        <translation>
            <numerusform>%n fallado</numerusform>
            <numerusform>%n fallados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not yet asked</source>
        <comment>above the grid: how many facts were never asked</comment>
        <translation>
            <numerusform>%n aún no preguntado</numerusform>
            <numerusform>%n aún no preguntados</numerusform>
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
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <comment>a table in the drills list</comment>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <comment>a table in the drills list</comment>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <comment>a table in the drills list</comment>
        <translation>División</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the numbers of a drill: %1 its top number</comment>
        <translation>hasta %1</translation>
    </message>
    <message>
        <source>in order</source>
        <comment>the order of a drill&apos;s questions</comment>
        <translation>en orden</translation>
    </message>
    <message>
        <source>random</source>
        <comment>the order of a drill&apos;s questions</comment>
        <translation>al azar</translation>
    </message>
    <message>
        <source>practice</source>
        <comment>a note in the drills list: a round of missed facts</comment>
        <translation>práctica</translation>
    </message>
    <message>
        <source>review</source>
        <comment>a note in the drills list: a review round</comment>
        <translation>repaso</translation>
    </message>
    <message>
        <source>left early</source>
        <comment>a note in the drills list: the child pressed Exit</comment>
        <translation>dejado antes</translation>
    </message>
    <message>
        <source>First time %1, best %2, latest %3.</source>
        <comment>the chart of drill times in words: %1, %2, %3 times such as &quot;2:05&quot;</comment>
        <translation>Primer tiempo %1, mejor %2, último %3.</translation>
    </message>
    <message>
        <source>No finished drill of this table yet.</source>
        <comment>the chart of drill times, empty</comment>
        <translation>Aún no hay ningún ejercicio terminado de esta tabla.</translation>
    </message>
    <message>
        <source>Numbrio: %1&apos;s progress</source>
        <comment>the saved report&apos;s title: %1 the player&apos;s name</comment>
        <translation>Numbrio: progreso de %1</translation>
    </message>
    <message>
        <source>Written %1</source>
        <comment>the saved report: %1 the date and time it was saved</comment>
        <translation>Escrito el %1</translation>
    </message>
    <message>
        <source>Drills</source>
        <comment>the saved report: heading of the drills</comment>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>No drills yet.</source>
        <comment>the saved report, without drills</comment>
        <translation>Aún no hay ejercicios.</translation>
    </message>
    <message>
        <source>%1 up to %2: drill times</source>
        <comment>the saved report: heading of a chart, %1 &quot;Multiplication&quot;, %2 &quot;12&quot;</comment>
        <translation>%1 hasta %2: tiempos</translation>
    </message>
    <message numerus="yes">
        <source>%n drill(s)</source>
        <comment>how many drills a player has: &quot;1 drill&quot;, &quot;2 drills&quot;</comment>
        <translation>
            <numerusform>%n ejercicio</numerusform>
            <numerusform>%n ejercicios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <comment>above the grid: how many facts are due for review today</comment>
        <translation>
            <numerusform>%n para repasar hoy</numerusform>
            <numerusform>%n para repasar hoy</numerusform>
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
        <translation>%1, para repasar hoy</translation>
    </message>
    <message>
        <source>due today</source>
        <comment>the legend of the grid: the mark of a fact due for review today</comment>
        <translation>para repasar hoy</translation>
    </message>
    <message numerus="yes">
        <source>Welcome back! Today&apos;s review: %n fact(s).</source>
        <comment>the greeting at start when facts are due for review: &quot;Welcome back! Today&apos;s review: 10 facts.&quot; (10 at most)</comment>
        <translation>
            <numerusform>¡Hola de nuevo! Repaso de hoy: %n operación.</numerusform>
            <numerusform>¡Hola de nuevo! Repaso de hoy: %n operaciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, comes back on %2</source>
        <comment>a cell of the progress grid, read aloud and as its tooltip: %1 &quot;7 times 8: fluent&quot;, %2 the date it is asked again in a review</comment>
        <translation>%1, vuelve el %2</translation>
    </message>
    <message>
        <source>%1, not set</source>
        <comment>a cell of the progress grid whose tables are not set for the child, read aloud: %1 &quot;7 times 8: fluent&quot;</comment>
        <translation>%1, no elegido</translation>
    </message>
    <message numerus="yes">
        <source>Due for review today: %n fact(s) in all.</source>
        <comment>for the adult in Progress: the facts of every operation due today</comment>
        <translation>
            <numerusform>Para repasar hoy: %n operación en total.</numerusform>
            <numerusform>Para repasar hoy: %n operaciones en total.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>the drill screen during a review: how many facts are left to do</comment>
        <translation>
            <numerusform>queda %n</numerusform>
            <numerusform>quedan %n</numerusform>
        </translation>
    </message>
    <message>
        <source>New: %1 came quick and clean</source>
        <comment>beneath the results: facts that became fluent in this drill, %1 &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>Nuevo: %1, rápido y sin errores</translation>
    </message>
    <message>
        <source>Review done! %1 came back quick and clean.</source>
        <comment>beneath the results of a review: %1 the facts answered at once and quickly, &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>¡Repaso terminado! %1, rápido y sin errores.</translation>
    </message>
    <message>
        <source>Review done! Well tried: these facts come back tomorrow.</source>
        <comment>beneath the results of a review in which no fact was answered at once and quickly</comment>
        <translation>¡Repaso terminado! Buen intento: estas operaciones vuelven mañana.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the end of a list of facts: &quot;7 × 8 and 6 × 9&quot;</comment>
        <translation>%1 y %2</translation>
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
            <numerusform>%n más</numerusform>
            <numerusform>%n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kept after a rest of two weeks or more: %1 of %n fluent fact(s) re-checked stayed fluent.</source>
        <comment>for the adult: fluent facts asked again after resting 14 days or more, %1 how many of them were still fluent</comment>
        <translation>
            <numerusform>Preguntadas de nuevo tras un descanso de dos semanas o más: %n operación dominada; siguen dominadas: %1.</numerusform>
            <numerusform>Preguntadas de nuevo tras un descanso de dos semanas o más: %n operaciones dominadas; siguen dominadas: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No fluent fact has been re-checked after a rest of two weeks yet.</source>
        <comment>for the adult: no fluent fact has been asked again after resting 14 days or more</comment>
        <translation>Todavía no se ha vuelto a preguntar ninguna operación dominada tras dos semanas de descanso.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in %1.</source>
        <comment>the adult&apos;s PIN was typed wrong five times: %1 the time left, &quot;1 minute&quot; or &quot;40 seconds&quot;</comment>
        <translation>Demasiados PIN incorrectos. Vuelva a intentarlo en %1.</translation>
    </message>
    <message>
        <source>%1 plus table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of addition, %1 the table &quot;7&quot;</comment>
        <translation>tabla de sumar del %1</translation>
    </message>
    <message>
        <source>%1 minus table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of subtraction, %1 the table &quot;7&quot;</comment>
        <translation>tabla de restar del %1</translation>
    </message>
    <message>
        <source>%1 times table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of multiplication, %1 the table &quot;7&quot;</comment>
        <translation>tabla del %1</translation>
    </message>
    <message>
        <source>%1 division table</source>
        <comment>the class&apos;s heat map, read aloud: the facts of one table of division, %1 the table &quot;7&quot;</comment>
        <translation>tabla de dividir del %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: %3 of %n fluent</source>
        <comment>a cell of the class&apos;s heat map read aloud: %1 the child, %2 &quot;7 times table&quot;, %3 how many of the table&apos;s %n facts are fluent</comment>
        <translation>
            <numerusform>%1, %2: %3 de %n dominada</numerusform>
            <numerusform>%1, %2: %3 de %n dominadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Child</source>
        <comment>the class&apos;s heat map: heading of the children&apos;s names</comment>
        <translation>Niño</translation>
    </message>
    <message>
        <source>Last practised</source>
        <comment>the class&apos;s heat map: heading of the day each child last practised</comment>
        <translation>Última práctica</translation>
    </message>
    <message>
        <source>This week</source>
        <comment>the class&apos;s heat map: heading of the time each child practised this week</comment>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>never</source>
        <comment>the class&apos;s heat map: the day a child last practised, for a child with no drill</comment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>%1, last practised: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 the day or &quot;never&quot;</comment>
        <translation>%1, última práctica: %2</translation>
    </message>
    <message>
        <source>%1, this week: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 the time practised this week, &quot;25 minutes&quot;</comment>
        <translation>%1, esta semana: %2</translation>
    </message>
    <message>
        <source>Numbrio: the class&apos;s progress</source>
        <comment>the class report&apos;s title</comment>
        <translation>Numbrio: el progreso de la clase</translation>
    </message>
    <message>
        <source>Share of each table&apos;s facts that are fluent:</source>
        <comment>the legend of the class&apos;s heat map, before its colours</comment>
        <translation>Parte de las operaciones dominadas de cada tabla:</translation>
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
        <translation>Prueba de las tablas</translation>
    </message>
    <message>
        <source>Times tables check scores</source>
        <comment>the heading of the chart of times tables check scores</comment>
        <translation>Resultados de la prueba de las tablas</translation>
    </message>
    <message>
        <source>Questions right</source>
        <comment>the side of the chart of times tables check scores</comment>
        <translation>Preguntas bien</translation>
    </message>
    <message>
        <source>Day of the check</source>
        <comment>the bottom of the chart of times tables check scores</comment>
        <translation>Día de la prueba</translation>
    </message>
    <message>
        <source>%1 out of %2 on %3</source>
        <comment>a times tables check&apos;s score in words: %1 questions right, %2 asked, %3 the day, &quot;3 March&quot;</comment>
        <translation>%1 de %2 el %3</translation>
    </message>
    <message>
        <source>Times tables check: %1</source>
        <comment>the check&apos;s scores in words, read aloud and in the report: %1 the latest scores, newest first, &quot;21 out of 25 on 3 March, 18 out of 25 on 24 February&quot;</comment>
        <translation>Prueba de las tablas: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>the saved report: the days it covers, %1 the first and %2 the last date</comment>
        <translation>del %1 al %2</translation>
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
        <translation>Ningún ejercicio del %1 al %2.</translation>
    </message>
    <message>
        <source>No table was practised in these weeks, so no grid is shown.</source>
        <comment>the saved report: no drill in the days it covers, so no fact grid</comment>
        <translation>En estas semanas no se practicó ninguna tabla, así que no se muestra ninguna cuadrícula.</translation>
    </message>
    <message>
        <source>How to read it: the row is the number taken away, the column the answer. Row 5, column 7: 12 − 5 = 7.</source>
        <comment>the saved report: beside the subtraction grid</comment>
        <translation>Cómo leerla: la fila es el número que se resta, la columna el resultado. Fila 5, columna 7: 12 − 5 = 7.</translation>
    </message>
    <message>
        <source>How to read it: the row is the number divided by, the column the answer. Row 4, column 5: 20 ÷ 4 = 5.</source>
        <comment>the saved report: beside the division grid</comment>
        <translation>Cómo leerla: la fila es el divisor, la columna el resultado. Fila 4, columna 5: 20 ÷ 4 = 5.</translation>
    </message>
    <message>
        <source>All on %1, so there is no chart yet. %2</source>
        <comment>the saved report: the drills of a chart fell on one day, %1 the date, %2 &quot;First time 3:05, best 2:10, latest 2:20.&quot;</comment>
        <translation>Todo el %1, así que aún no hay gráfico. %2</translation>
    </message>
    <message>
        <source>Time of the drill (minutes:seconds)</source>
        <comment>the saved report: the upright axis of a chart of drill times</comment>
        <translation>Tiempo del ejercicio (minutos:segundos)</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>the saved report: the axis of a chart along the days</comment>
        <translation>Día</translation>
    </message>
    <message>
        <source>No fluent fact was re-checked after a rest of two weeks or more in these weeks.</source>
        <comment>the saved report: no fact asked again after a long rest in the days it covers</comment>
        <translation>En estas semanas ninguna operación dominada se volvió a comprobar tras una pausa de dos semanas o más.</translation>
    </message>
    <message>
        <source>Latest check</source>
        <comment>the heading of each child&apos;s latest times tables check score</comment>
        <translation>Última prueba</translation>
    </message>
    <message>
        <source>none yet</source>
        <comment>a child who has not done a times tables check</comment>
        <translation>ninguna aún</translation>
    </message>
    <message>
        <source>%1, latest times tables check: %2</source>
        <comment>the class&apos;s heat map read aloud: %1 the child, %2 &quot;21 out of 25 on 3 March&quot; or &quot;none yet&quot;</comment>
        <translation>%1, última prueba de las tablas: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <comment>the times tables check, read aloud when the child asks: the time left for the question</comment>
        <translation>
            <numerusform>queda %n segundo</numerusform>
            <numerusform>quedan %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>a time: &quot;1 hour&quot;, &quot;2 hours&quot;</comment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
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
            <numerusform>Practicó %n de los últimos 14 días, %1 en total.</numerusform>
            <numerusform>Practicó %n de los últimos 14 días, %1 en total.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not practised in the last 14 days.</source>
        <comment>the summary above Progress: no drill in 14 days</comment>
        <translation>Sin práctica en los últimos 14 días.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n fluent (%2 two weeks ago)</source>
        <comment>the summary above Progress: %1 &quot;Multiplication&quot;, %n its fluent facts now, %2 how many were fluent 14 days ago</comment>
        <translation>
            <numerusform>%1: %n dominada (%2 hace dos semanas)</numerusform>
            <numerusform>%1: %n dominadas (%2 hace dos semanas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Next to practise: %1</source>
        <comment>the summary above Progress: %1 the facts that would help most, &quot;7 × 8, 6 × 7 and 9 × 4&quot;</comment>
        <translation>Para practicar ahora: %1</translation>
    </message>
    <message>
        <source>Next to practise: nothing missed, slow or due just now.</source>
        <comment>the summary above Progress, when no fact needs practice</comment>
        <translation>Para practicar ahora: nada fallado, lento ni para repasar por ahora.</translation>
    </message>
    <message>
        <source>Fluent: right at the first try, on their own, within %1, in 2 of their last 3 tries.</source>
        <comment>a standing explained in words: %1 the child&apos;s time for a fluent answer, &quot;6 seconds&quot;</comment>
        <translation>Dominado: bien al primer intento, sin ayuda, en menos de %1, en 2 de los 3 últimos intentos.</translation>
    </message>
    <message>
        <source>Slow: right at the first try last time, but not yet quick and on their own in 2 of their last 3 tries.</source>
        <comment>a standing explained in words</comment>
        <translation>Lento: bien al primer intento la última vez, pero aún no rápido y sin ayuda en 2 de los 3 últimos intentos.</translation>
    </message>
    <message>
        <source>Missed: the last try was wrong or not finished.</source>
        <comment>a standing explained in words</comment>
        <translation>Fallado: el último intento estuvo mal o no se terminó.</translation>
    </message>
    <message>
        <source>Not yet asked: no drill has asked it so far.</source>
        <comment>a standing explained in words</comment>
        <translation>Aún no preguntado: ningún ejercicio la ha preguntado todavía.</translation>
    </message>
    <message>
        <source>Due (%1): comes back in a review today.</source>
        <comment>a mark explained in words: %1 the mark of a fact due for review, an arrow coming round</comment>
        <translation>Para repasar (%1): vuelve hoy en un repaso.</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <comment>a times tables check&apos;s score on the chart of scores: %1 questions right, %2 questions asked</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <comment>a note in the drills list: a times tables check&apos;s score, %1 questions right, %2 questions asked</comment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>This program is designed to help your child learn  their Numbrio through rote memorization.   The program will time them so they can see how long it took them to complete all the math problems.  The faster they can do them, the better they know their math.</source>
        <translation>Este programa ayuda a su hijo a aprenderse de memoria las tablas con Numbrio. El programa le mide el tiempo para que vea cuánto ha tardado en hacer todas las operaciones. Cuanto más rápido las haga, mejor se sabe las tablas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. del &amp;sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>frmCheck</name>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Practise These</source>
        <translation>Practicar estas</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Practice %1 of %2</source>
        <translation>Práctica %1 de %2</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>The check begins</source>
        <translation>Empieza la prueba</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Sin límite de tiempo</translation>
    </message>
    <message>
        <source>Between questions</source>
        <translation>Entre preguntas</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation>¿Quieres salir ahora?</translation>
    </message>
    <message>
        <source>Times Tables Check</source>
        <translation>Prueba de las tablas</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>Choose a Table</source>
        <translation>Elige una operación</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>You need to choose
Addition, Subtraction, Multiplication or Division.</source>
        <translation>Tienes que elegir
Suma, Resta, Multiplicación o División.</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progreso</translation>
    </message>
</context>
<context>
    <name>frmClass</name>
    <message>
        <source>could not be read (half copied, or damaged)</source>
        <translation>no se pudo leer (copiado a medias, o dañado)</translation>
    </message>
    <message>
        <source>written by a newer Numbrio</source>
        <translation>escrito por un Numbrio más reciente</translation>
    </message>
    <message>
        <source>a class list from a computer that may not change it</source>
        <translation>una lista de clase de un ordenador que no puede cambiarla</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>This computer has joined the class in this folder. It shares its answers with the class from now on.</source>
        <translation>Este ordenador se ha unido a la clase de esta carpeta. A partir de ahora comparte sus respuestas con la clase.</translation>
    </message>
    <message>
        <source>A class was started in this folder, and this computer is its teacher&apos;s computer: the children on it are the class. Give the folder to the other computers of the class to join.</source>
        <translation>Se creó una clase en esta carpeta, y este ordenador es el del docente: los niños que hay en él son la clase. Dé la carpeta a los demás ordenadores de la clase para que se unan.</translation>
    </message>
    <message>
        <source>The folder could not be read or written. Check that this computer can reach it, then try again.</source>
        <translation>No se pudo leer o escribir la carpeta. Compruebe que este ordenador puede acceder a ella y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>This computer is in another class. Leave that class first.</source>
        <translation>Este ordenador está en otra clase. Salga primero de esa clase.</translation>
    </message>
    <message>
        <source>Numbrio cannot write its record on this computer, so it cannot join a class.</source>
        <translation>Numbrio no puede escribir su registro en este ordenador, así que no puede unirse a una clase.</translation>
    </message>
    <message>
        <source>The class folder could not be reached. Answers are kept on this computer and shared when it can be reached again.</source>
        <translation>No se pudo acceder a la carpeta de la clase. Las respuestas se guardan en este ordenador y se comparten cuando vuelva a estar accesible.</translation>
    </message>
    <message>
        <source>This computer has not shared with the class yet.</source>
        <translation>Este ordenador aún no ha compartido con la clase.</translation>
    </message>
    <message>
        <source>Last shared with the class: %1</source>
        <translation>Último intercambio con la clase: %1</translation>
    </message>
    <message>
        <source>Children on this computer and in the class</source>
        <translation>Niños en este ordenador y en la clase</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Join a class</source>
        <translation>Unirse a una clase</translation>
    </message>
    <message>
        <source>Class folder</source>
        <translation>Carpeta de la clase</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Elegir &amp;carpeta...</translation>
    </message>
    <message>
        <source>&amp;Start a class here (the folder holds none yet)</source>
        <translation>&amp;Crear una clase aquí (la carpeta aún no tiene ninguna)</translation>
    </message>
    <message>
        <source>Class &amp;name:</source>
        <translation>&amp;Nombre de la clase:</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>Nombre de la clase</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unirse</translation>
    </message>
    <message>
        <source>Class folder:</source>
        <translation>Carpeta de la clase:</translation>
    </message>
    <message>
        <source>&amp;Leave the Class...</source>
        <translation>&amp;Salir de la clase...</translation>
    </message>
    <message>
        <source>Add a &amp;Teacher&apos;s Computer...</source>
        <translation>Añadir el ordenador de un &amp;docente...</translation>
    </message>
    <message>
        <source>Class folder: %1</source>
        <translation>Carpeta de la clase: %1</translation>
    </message>
    <message>
        <source>This computer is not in a class.</source>
        <translation>Este ordenador no está en ninguna clase.</translation>
    </message>
    <message>
        <source>Class %1. This is its teacher&apos;s computer: its players are the class.</source>
        <translation>Clase %1. Este es el ordenador del docente: sus jugadores son la clase.</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Clase %1</translation>
    </message>
    <message>
        <source>This computer&apos;s code: %1</source>
        <translation>Código de este ordenador: %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>%1 is on this computer and in the class.</source>
        <translation>%1 está en este ordenador y en la clase.</translation>
    </message>
    <message>
        <source>Join Them...</source>
        <translation>&amp;Unir...</translation>
    </message>
    <message>
        <source>Join %1 of this computer and of the class</source>
        <translation>Unir a %1 de este ordenador y de la clase</translation>
    </message>
    <message>
        <source>Files in the class folder left out of the last share (tried again at the next):</source>
        <translation>Archivos de la carpeta de la clase omitidos en el último intercambio (se reintentan en el siguiente):</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Choose the Class Folder</source>
        <translation>Elegir la carpeta de la clase</translation>
    </message>
    <message>
        <source>Choose the class folder first.</source>
        <translation>Elija primero la carpeta de la clase.</translation>
    </message>
    <message>
        <source>Give the new class a name, such as 3B.</source>
        <translation>Dé un nombre a la nueva clase, como 3.º B.</translation>
    </message>
    <message>
        <source>Joining the class...</source>
        <translation>Uniéndose a la clase...</translation>
    </message>
    <message>
        <source>Leave the class?

This computer stops sharing with the class. Nothing is deleted: its record keeps every answer, and what it shared stays in the class folder.</source>
        <translation>¿Salir de la clase?

Este ordenador deja de compartir con la clase. No se borra nada: su registro conserva cada respuesta, y lo que compartió se queda en la carpeta de la clase.</translation>
    </message>
    <message>
        <source>Leave the Class</source>
        <translation>Salir de la clase</translation>
    </message>
    <message>
        <source>This computer has left the class.</source>
        <translation>Este ordenador ha salido de la clase.</translation>
    </message>
    <message>
        <source>Add a Teacher&apos;s Computer</source>
        <translation>Añadir el ordenador de un docente</translation>
    </message>
    <message>
        <source>That computer&apos;s code (its Class window shows it):</source>
        <translation>Código de ese ordenador (lo muestra su ventana Clase):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a computer&apos;s code. A code looks like this: %2</source>
        <translation>«%1» no es el código de un ordenador. Un código tiene este aspecto: %2</translation>
    </message>
    <message>
        <source>That computer may now change the class too.</source>
        <translation>Ese ordenador ya puede cambiar también la clase.</translation>
    </message>
    <message>
        <source>That computer could not be added as a teacher&apos;s computer.</source>
        <translation>No se pudo añadir ese ordenador como ordenador de un docente.</translation>
    </message>
    <message>
        <source>%1 could not be found on this computer and in the class.</source>
        <translation>No se encontró a %1 en este ordenador y en la clase.</translation>
    </message>
    <message>
        <source>Is %1 on this computer the same child as %1 in the class?

If so, their answers become one record, on every computer of the class. It cannot be undone.</source>
        <translation>¿Es %1 de este ordenador el mismo niño que %1 de la clase?

Si es así, sus respuestas pasan a ser un solo registro, en cada ordenador de la clase. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Join Them</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>%1 is one child now, on this computer and in the class.</source>
        <translation>%1 es ahora un solo niño, en este ordenador y en la clase.</translation>
    </message>
    <message>
        <source>%1 could not be joined.</source>
        <translation>No se pudo unir a %1.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Enter Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Calculator Is Unavailable At This Time</source>
        <translation>La calculadora no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Jugador:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Re&amp;nombrar...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Quitar...</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Addition facts</source>
        <translation>Operaciones de suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Subtraction facts</source>
        <translation>Operaciones de resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Multiplication facts</source>
        <translation>Operaciones de multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Division facts</source>
        <translation>Operaciones de división</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Drill times</source>
        <translation>Tiempos de los ejercicios</translation>
    </message>
    <message>
        <source>Settings of the player</source>
        <translation>Ajustes del jugador</translation>
    </message>
    <message>
        <source>Show the &amp;clock while playing</source>
        <translation>Mostrar el &amp;reloj al jugar</translation>
    </message>
    <message>
        <source>Save &amp;Report...</source>
        <translation>Guardar &amp;informe...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Extra tries</source>
        <translation>Intentos de más</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Add a Player</source>
        <translation>Añadir un jugador</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: a name has 1 to 40 characters, and no two players share one.</source>
        <translation>No se puede añadir «%1»: un nombre tiene de 1 a 40 caracteres y no puede haber dos jugadores con el mismo.</translation>
    </message>
    <message>
        <source>Rename a Player</source>
        <translation>Renombrar un jugador</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the new name: a name has 1 to 40 characters, and no two players share one.</source>
        <translation>«%1» no puede ser el nuevo nombre: un nombre tiene de 1 a 40 caracteres y no puede haber dos jugadores con el mismo.</translation>
    </message>
    <message>
        <source>Remove a Player</source>
        <translation>Quitar un jugador</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>No se pudo quitar a %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se pudieron guardar los ajustes.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>%1 progress.html</source>
        <translation>%1 progreso.html</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Páginas web (*.html)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 respuestas.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Remove %1?

This deletes %1&apos;s %2 and every answer in them, for good. It cannot be undone.</source>
        <translation>¿Quitar a %1?

Se borrarán para siempre los ejercicios de %1 (%2) con todas sus respuestas. No se puede deshacer.</translation>
    </message>
    <message>
        <source>&amp;Fluent within:</source>
        <translation>&amp;Dominado en menos de:</translation>
    </message>
    <message>
        <source>Fluent within</source>
        <translation>Dominado en menos de</translation>
    </message>
    <message>
        <source>table not set</source>
        <translation>tabla no elegida</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>C&amp;lass...</source>
        <translation>C&amp;lase...</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>The class&apos;s tables</source>
        <translation>Las tablas de la clase</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Change P&amp;IN...</source>
        <translation>Cambiar &amp;PIN...</translation>
    </message>
    <message>
        <source>Set P&amp;IN...</source>
        <translation>Elegir &amp;PIN...</translation>
    </message>
    <message>
        <source>&amp;Time limit in the times tables check</source>
        <translation>Límite de &amp;tiempo en la prueba de las tablas</translation>
    </message>
    <message>
        <source>Time limit in the times tables check</source>
        <translation>Límite de tiempo en la prueba de las tablas</translation>
    </message>
    <message>
        <source>Off: the child answers each question of the check without a time limit.</source>
        <translation>Desactivado: el niño responde cada pregunta de la prueba sin límite de tiempo.</translation>
    </message>
    <message>
        <source>Export Fact&amp;s CSV...</source>
        <translation>Exportar &amp;operaciones en CSV...</translation>
    </message>
    <message>
        <source>Export facts CSV</source>
        <translation>Exportar operaciones en CSV</translation>
    </message>
    <message>
        <source>Report co&amp;vers:</source>
        <translation>El informe a&amp;barca:</translation>
    </message>
    <message>
        <source>Report covers</source>
        <translation>El informe abarca</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>Últimas 4 semanas</translation>
    </message>
    <message>
        <source>All drills</source>
        <translation>Todos los ejercicios</translation>
    </message>
    <message>
        <source>Export Facts CSV</source>
        <translation>Exportar operaciones en CSV</translation>
    </message>
    <message>
        <source>%1 facts.csv</source>
        <translation>%1 operaciones.csv</translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message>
        <source>&amp;Review Them</source>
        <translation>&amp;Repasarlas</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Ahora no</translation>
    </message>
</context>
<context>
    <name>frmStartMultiply</name>
    <message>
        <source>Choose the numbers to use</source>
        <translation>Elige los números</translation>
    </message>
    <message>
        <source>1st - 3rd Grade</source>
        <translation>1.º - 3.º curso</translation>
    </message>
    <message>
        <source>4th - 6th Grade</source>
        <translation>4.º - 6.º curso</translation>
    </message>
    <message>
        <source>Choose an Order</source>
        <translation>Elige un orden</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>You need to choose the numbers to use.</source>
        <translation>Tienes que elegir los números.</translation>
    </message>
    <message>
        <source>You need to select an order.</source>
        <translation>Tienes que elegir un orden.</translation>
    </message>
    <message>
        <source>Times Tables &amp;Check</source>
        <translation>&amp;Prueba de las tablas</translation>
    </message>
</context>
<context>
    <name>frmTimeEnd</name>
    <message>
        <source>Start Over</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Division Table</source>
        <translation>Tablas de dividir</translation>
    </message>
    <message>
        <source>Multiplication Table</source>
        <translation>Tablas de multiplicar</translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation>¿Quieres salir ahora?</translation>
    </message>
    <message>
        <source>Practise These</source>
        <translation>Practicar estas</translation>
    </message>
</context>
<context>
    <name>frmWhoIsPlaying</name>
    <message>
        <source>Who is playing?</source>
        <translation>¿Quién juega?</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Clase %1</translation>
    </message>
</context>
</TS>
