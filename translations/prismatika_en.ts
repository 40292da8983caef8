<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Keine grafische Anzeige gefunden – das Programm läuft nur in einer Desktop-Sitzung.</source>
        <translation>No graphical display found – the program runs only in a desktop session.</translation>
    </message>
    <message>
        <source>ein Denkspiel mit Pfeilsteinen auf einem Brett von 9 × 9 Feldern.</source>
        <translation>a puzzle game with arrow stones on a board of 9 × 9 cells.</translation>
    </message>
    <message>
        <source>der Level-Editor zum Denkspiel Prismatika.</source>
        <translation>the level editor of the puzzle game Prismatika.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [OPTION]
</source>
        <translation>Usage: %1 [OPTION]
</translation>
    </message>
    <message>
        <source>  -h, --help     diese Hilfe zeigen und beenden
</source>
        <translation>  -h, --help     show this help and exit
</translation>
    </message>
    <message>
        <source>      --version  die Versionsnummer zeigen und beenden

</source>
        <translation>      --version  show the version number and exit

</translation>
    </message>
    <message>
        <source>Bearbeitet wird die Level-Datei prism.dat im Ordner
$XDG_DATA_HOME/prismatika, meist ~/.local/share/prismatika. Beim ersten Start
kommen die mitgelieferten Level und die Hilfe dorthin.
</source>
        <translation>The level file prism.dat is edited in the folder
$XDG_DATA_HOME/prismatika, usually ~/.local/share/prismatika. The first start
puts the shipped levels and the help there.
</translation>
    </message>
    <message>
        <source>Die Level (prism.dat) und die Bestenliste (PScore.dat) liegen im Ordner
$XDG_DATA_HOME/prismatika, meist ~/.local/share/prismatika. Beim ersten Start
kommen die mitgelieferten Level und die Hilfe dorthin.
</source>
        <translation>The levels (prism.dat) and the high scores (PScore.dat) are kept in the folder
$XDG_DATA_HOME/prismatika, usually ~/.local/share/prismatika. The first start
puts the shipped levels and the help there.
</translation>
    </message>
    <message>
        <source>Bearbeitet wird die Level-Datei prism.dat im aktuellen Ordner.
</source>
        <translation>The level file prism.dat is edited in the current folder.
</translation>
    </message>
    <message>
        <source>Die Level (prism.dat) und die Bestenliste (PScore.dat) liegen im aktuellen Ordner.
</source>
        <translation>The levels (prism.dat) and the high scores (PScore.dat) are kept in the current folder.
</translation>
    </message>
    <message>
        <source> (aus %1 %2)</source>
        <translation> (from %1 %2)</translation>
    </message>
    <message>
        <source>Weitere Hinweise mit »%1 --help«.
</source>
        <translation>Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>Bei der Option »%1« fehlt der Wert.</source>
        <translation>The option &apos;%1&apos; needs a value.</translation>
    </message>
    <message>
        <source>Unbekannte Option »%1«.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument »%1«; das Programm nimmt keine Dateinamen an.</source>
        <translation>Unexpected argument &apos;%1&apos;; the program takes no file names.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Neuer Level</source>
        <translation>New Level</translation>
    </message>
    <message>
        <source>Level laden</source>
        <translation>Load Level</translation>
    </message>
    <message>
        <source>Level speichern</source>
        <translation>Save Level</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Prismatika Editor - Hilfe</source>
        <translation>Prismatika Editor - Help</translation>
    </message>
</context>
<context>
    <name>GameStart</name>
    <message>
        <source>Kann Datei PRISM.DAT nicht finden.<byte value="xd"/><byte value="xd"/>Programm wird beendet.</source>
        <translation>Cannot find the file PRISM.DAT.<byte value="xd"/><byte value="xd"/>The program will end.</translation>
    </message>
    <message>
        <source>Die Datei prism.dat enthält mehr als 99 Level.<byte value="xd"/>Gespielt werden die ersten 99.</source>
        <translation>The file prism.dat holds more than 99 levels.<byte value="xd"/>The first 99 are played.</translation>
    </message>
    <message>
        <source>Die Datei prism.dat endet mit einem unvollständigen Level (%1 Byte).<byte value="xd"/>Er wird nicht gespielt.</source>
        <translation>The file prism.dat ends with an incomplete level (%1 bytes).<byte value="xd"/>It is not played.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>&amp;Bestenliste</source>
        <translation>High &amp;Scores</translation>
    </message>
    <message>
        <source>Neuer &amp;Versuch</source>
        <translation>Next &amp;Attempt</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Prismatika - Hilfe</source>
        <translation>Prismatika - Help</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Lösung ansehen</source>
        <translation>Watch Solution</translation>
    </message>
    <message>
        <source>Tipp wird gesucht …</source>
        <translation>Looking for a hint …</translation>
    </message>
    <message>
        <source>Tipp: nur noch ein Zug bis zum Ziel.</source>
        <translation>Hint: just one move to the goal.</translation>
    </message>
    <message>
        <source>Tipp: noch %1 Züge bis zum Ziel.</source>
        <translation>Hint: %1 moves to the goal.</translation>
    </message>
    <message>
        <source>Tipp nicht bewiesen: der beste gefundene Weg hat %1 Züge.</source>
        <translation>Hint not proven: the best way found has %1 moves.</translation>
    </message>
    <message>
        <source>Tipp nicht bewiesen: in der Zeit wurde kein Weg gefunden.</source>
        <translation>Hint not proven: no way was found in time.</translation>
    </message>
    <message>
        <source>Von hier aus ist das Ziel nicht zu erreichen.</source>
        <translation>The goal cannot be reached from here.</translation>
    </message>
    <message>
        <source>Lösung wird gesucht …</source>
        <translation>Looking for the solution …</translation>
    </message>
    <message>
        <source>Die kürzeste Lösung: %1 Züge.</source>
        <translation>The shortest solution: %1 moves.</translation>
    </message>
    <message>
        <source>Lösung mit %1 Zügen, nicht bewiesen die kürzeste.</source>
        <translation>A solution of %1 moves, not proven the shortest.</translation>
    </message>
    <message>
        <source>Lösung nicht bewiesen: in der Zeit wurde keine gefunden.</source>
        <translation>Solution not proven: none was found in time.</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>Bestenliste</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Platz  Name                         Level  Punkte</source>
        <translation>Place  Name                         Level  Points</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Neuer Eintrag</source>
        <translation>New entry</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler bei Datei &apos;%1&apos;:
%2</source>
        <translation>I/O error on file &apos;%1&apos;:
%2</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Programm wird beendet.</source>
        <translation><byte value="xd"/><byte value="xd"/>The program will end.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Das Bild %1 ist nicht lesbar.</source>
        <translation>The picture %1 cannot be read.</translation>
    </message>
    <message>
        <source>Das Symbol %1 ist nicht lesbar.</source>
        <translation>The icon %1 cannot be read.</translation>
    </message>
    <message>
        <source>Das Bild %1 fehlt im Programm.</source>
        <translation>The picture %1 is missing from the program.</translation>
    </message>
    <message>
        <source>Das Hintergrundbild fehlt im Programm.</source>
        <translation>The background picture is missing from the program.</translation>
    </message>
    <message>
        <source>Das Hintergrundbild ist nicht lesbar: %1</source>
        <translation>The background picture cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Wertung</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UserFolder</name>
    <message>
        <source>Der Ordner<byte value="xd"/>%1<byte value="xd"/>kann nicht geöffnet werden:<byte value="xd"/>%2</source>
        <translation>The folder<byte value="xd"/>%1<byte value="xd"/>cannot be opened:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht in den Ordner<byte value="xd"/>%2<byte value="xd"/>kopiert werden:<byte value="xd"/>%3</source>
        <translation>The file %1 cannot be copied into the folder<byte value="xd"/>%2<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>Der Ordner für Ihre Level und Ihre Bestenliste<byte value="xd"/>%1<byte value="xd"/>kann nicht angelegt werden:<byte value="xd"/>%2</source>
        <translation>The folder for your levels and high scores<byte value="xd"/>%1<byte value="xd"/>cannot be created:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Die mitgelieferte Hilfe %1 fehlt: %2</source>
        <translation>The shipped help %1 is missing: %2</translation>
    </message>
</context>
<context>
    <name>prism</name>
    <message>
        <source>Kein Speicherplatz mehr auf dem Datenträger.</source>
        <translation>No space left on the disk.</translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>Es ist ein Verzeichnis.</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>Datei oder Verzeichnis nicht gefunden.</source>
        <translation>No such file or folder.</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler des Datenträgers.</source>
        <translation>Input/output error on the disk.</translation>
    </message>
    <message>
        <source>Der zugeteilte Speicherplatz ist erschöpft.</source>
        <translation>The disk quota is used up.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <source>Leider sind Deine Punkte aufge- braucht.</source>
        <translation>Sorry, your points are used up.</translation>
    </message>
    <message>
        <source>Auf zum Versuch Nummer 2.</source>
        <translation>On to attempt number 2.</translation>
    </message>
    <message>
        <source>Auch der zweite Versuch war kein Erfolg.</source>
        <translation>The second attempt failed too.</translation>
    </message>
    <message>
        <source> Auf zum Versuch Nummer 3.</source>
        <translation> On to attempt number 3.</translation>
    </message>
    <message>
        <source>E/A-Fehler beim Lesen von %1:<byte value="xd"/>%2</source>
        <translation>I/O error reading %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>E/A-Fehler beim Schreiben von %1:<byte value="xd"/>%2</source>
        <translation>I/O error writing %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Die Datei endet nach %1 von %2 Bytes.</source>
        <translation>The file ends after %1 of %2 bytes.</translation>
    </message>
    <message>
        <source>Bestenliste kann nicht gespeichert werden,<byte value="xd"/>da Programm von CDRom gestartet wurde.</source>
        <translation>The high scores cannot be saved,<byte value="xd"/>as the program was started from CD-ROM.</translation>
    </message>
    <message>
        <source>Die Datei &apos;prism.dat&apos; enthält mehr als 99 Level und endet mit einem unvollständigen Level.</source>
        <translation>The file &apos;prism.dat&apos; holds more than 99 levels and ends with an incomplete level.</translation>
    </message>
    <message>
        <source>Die Datei &apos;prism.dat&apos; enthält mehr als 99 Level.</source>
        <translation>The file &apos;prism.dat&apos; holds more than 99 levels.</translation>
    </message>
    <message>
        <source>Die Datei &apos;prism.dat&apos; endet mit einem unvollständigen Level.</source>
        <translation>The file &apos;prism.dat&apos; ends with an incomplete level.</translation>
    </message>
    <message>
        <source>Beim Speichern werden nur die ersten %1 vollständigen Level geschrieben.</source>
        <translation>Saving writes only the first %1 complete levels.</translation>
    </message>
    <message>
        <source>Fehler ! Start- und Zielbild sind gleich.</source>
        <translation>Error! Start and goal are the same.</translation>
    </message>
    <message>
        <source>Kann Datei &apos;prism.dat&apos; nicht erstellen.</source>
        <translation>Cannot create the file &apos;prism.dat&apos;.</translation>
    </message>
    <message>
        <source>Fehler ! Startbild ist leer.</source>
        <translation>Error! The start is empty.</translation>
    </message>
    <message>
        <source>Fehler ! Zielbild ist leer.</source>
        <translation>Error! The goal is empty.</translation>
    </message>
    <message>
        <source>Der Ordner von &apos;prism.dat&apos; nimmt keine neue Datei an:</source>
        <translation>The folder of &apos;prism.dat&apos; takes no new file:</translation>
    </message>
    <message>
        <source>Level können nicht bearbeitet oder gespeichert werden.</source>
        <translation>Levels cannot be edited or saved.</translation>
    </message>
    <message>
        <source>Programm wurde von CDRom gestartet.<byte value="xd"/>Level können nicht bearbeitet oder gespeichert werden.</source>
        <translation>The program was started from CD-ROM.<byte value="xd"/>Levels cannot be edited or saved.</translation>
    </message>
    <message>
        <source>Level wurde verändert - Speichern ?</source>
        <translation>The level was changed - save it?</translation>
    </message>
    <message>
        <source>Ziel bearbeiten</source>
        <translation>Edit Goal</translation>
    </message>
    <message>
        <source>Start bearbeiten</source>
        <translation>Edit Start</translation>
    </message>
    <message>
        <source>Level testen</source>
        <translation>Test Level</translation>
    </message>
    <message>
        <source>Ende Test</source>
        <translation>End Test</translation>
    </message>
    <message>
        <source>Ziel, Reihe %1</source>
        <translation>goal, row %1</translation>
    </message>
    <message>
        <source>Start, Reihe %1</source>
        <translation>start, row %1</translation>
    </message>
    <message>
        <source>Ziel und Start enthalten verschiedene Steine: „%1“ steht im Ziel %2-mal, im Start %3-mal.</source>
        <translation>Goal and start hold different stones: “%1” is in the goal %2 times, in the start %3 times.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2 (%3): Ein Feld ist nur in einem der beiden Bilder leer; Züge tauschen nur Steine, also muss es in beiden leer sein.</source>
        <translation>Line %1, column %2 (%3): a cell is empty in only one of the two layouts; moves only swap stones, so it must be empty in both.</translation>
    </message>
    <message>
        <source>Der Text ist mit %1 Bytes zu lang für einen Level.</source>
        <translation>At %1 bytes the text is too long for a level.</translation>
    </message>
    <message>
        <source>Zeile %1: Hier beginnt ein zweiter Level; eingefügt wird nur ein Level auf einmal.</source>
        <translation>Line %1: a second level begins here; only one level is pasted at a time.</translation>
    </message>
    <message>
        <source>Zeile %1: Diese Fassung des Level-Textes ist unbekannt; gelesen wird „%2“.</source>
        <translation>Line %1: this version of the level text is unknown; “%2” is read.</translation>
    </message>
    <message>
        <source>Zeile %1: Ein Level beginnt mit der Zeile „%2“.</source>
        <translation>Line %1: a level begins with the line “%2”.</translation>
    </message>
    <message>
        <source>Zeile %1: Nach den 18 Reihen des Levels folgt weiterer Text.</source>
        <translation>Line %1: more text follows the level&apos;s 18 rows.</translation>
    </message>
    <message>
        <source>Zeile %1 (%2): Eine Reihe hat 9 Zeichen, diese hat %3.</source>
        <translation>Line %1 (%2): a row has 9 characters, this one has %3.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2 (%3): Unbekanntes Zeichen %4; erlaubt sind „.“ für ein leeres Feld und 1 bis 9, A bis Z für die Steine.</source>
        <translation>Line %1, column %2 (%3): unknown character %4; allowed are “.” for an empty cell and 1 to 9, A to Z for the stones.</translation>
    </message>
    <message>
        <source>Der Text enthält keinen Level: Die Zeile „%1“ fehlt.</source>
        <translation>The text holds no level: the line “%1” is missing.</translation>
    </message>
    <message>
        <source>Der Text endet nach %1 von 18 Reihen (9 für das Ziel, dann 9 für den Start).</source>
        <translation>The text ends after %1 of 18 rows (9 for the goal, then 9 for the start).</translation>
    </message>
    <message>
        <source>Der Level enthält Werte über 35 und lässt sich nicht als Text schreiben.</source>
        <translation>The level holds values above 35 and cannot be written as text.</translation>
    </message>
    <message>
        <source>Level %1 wirklich löschen?</source>
        <translation>Really delete level %1?</translation>
    </message>
    <message>
        <source>%1 Level übernommen.</source>
        <translation>%1 levels taken.</translation>
    </message>
    <message>
        <source>%1 Level sind schon in der Sammlung und wurden übergangen.</source>
        <translation>%1 levels are already in the set and were passed over.</translation>
    </message>
    <message>
        <source>%1 Level fanden keinen Platz mehr: die Sammlung fasst höchstens 99 Level.</source>
        <translation>%1 levels found no room: the set holds at most 99 levels.</translation>
    </message>
    <message>
        <source>Die Level können nicht in die eigene Leveldatei exportiert werden.</source>
        <translation>The levels cannot be exported into their own level file.</translation>
    </message>
    <message>
        <source>%1 Level exportiert.</source>
        <translation>%1 levels exported.</translation>
    </message>
    <message>
        <source>Der eingefügte Text ist kein Level:</source>
        <translation>The pasted text is not a level:</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Stein mit Doppelpfeil nach links und rechts</source>
        <translation>Stone with a double arrow left and right</translation>
    </message>
    <message>
        <source>Stein mit Doppelpfeil nach oben und unten</source>
        <translation>Stone with a double arrow up and down</translation>
    </message>
    <message>
        <source>Stein mit Pfeil nach oben</source>
        <translation>Stone with an arrow up</translation>
    </message>
    <message>
        <source>Stein mit Pfeil nach unten</source>
        <translation>Stone with an arrow down</translation>
    </message>
    <message>
        <source>Stein mit Pfeil nach links</source>
        <translation>Stone with an arrow left</translation>
    </message>
    <message>
        <source>Stein mit Pfeil nach rechts</source>
        <translation>Stone with an arrow right</translation>
    </message>
    <message>
        <source>Stein mit Doppelpfeil nach links oben und rechts unten</source>
        <translation>Stone with a double arrow up-left and down-right</translation>
    </message>
    <message>
        <source>Stein mit Doppelpfeil nach rechts oben und links unten</source>
        <translation>Stone with a double arrow up-right and down-left</translation>
    </message>
    <message>
        <source>Stein mit Pfeil nach links oben</source>
        <translation>Stone with an arrow up-left</translation>
    </message>
    <message>
        <source>Stein mit Pfeil nach rechts unten</source>
        <translation>Stone with an arrow down-right</translation>
    </message>
    <message>
        <source>Stein mit Pfeil nach rechts oben</source>
        <translation>Stone with an arrow up-right</translation>
    </message>
    <message>
        <source>Stein mit Pfeil nach links unten</source>
        <translation>Stone with an arrow down-left</translation>
    </message>
    <message>
        <source>unbeweglicher Stein</source>
        <translation>immovable stone</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>, mit Ring</source>
        <translation>, with a ring</translation>
    </message>
    <message>
        <source>. Wahl offen: %1 oder %2</source>
        <translation>. Choice open: %1 or %2</translation>
    </message>
    <message>
        <source>Spalte %1 %2</source>
        <translation>column %1 %2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>Ziel: leer</source>
        <translation>Goal: empty</translation>
    </message>
    <message>
        <source>Ziel, ein Stein. %1</source>
        <translation>Goal, one stone. %1</translation>
    </message>
    <message>
        <source>Ziel, %1 Steine. %2</source>
        <translation>Goal, %1 stones. %2</translation>
    </message>
    <message>
        <source>%1: %2, im Ziel %3</source>
        <translation>%1: %2, in the goal %3</translation>
    </message>
    <message>
        <source>Alle Felder wie im Ziel</source>
        <translation>All cells as in the goal</translation>
    </message>
    <message>
        <source>Ein Feld anders als im Ziel: %1</source>
        <translation>One cell differs from the goal: %1</translation>
    </message>
    <message>
        <source>%1 Felder anders als im Ziel: %2</source>
        <translation>%1 cells differ from the goal: %2</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>up</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>down</translation>
    </message>
    <message>
        <source>nach links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>nach rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>nach links oben</source>
        <translation>up-left</translation>
    </message>
    <message>
        <source>nach rechts unten</source>
        <translation>down-right</translation>
    </message>
    <message>
        <source>nach rechts oben</source>
        <translation>up-right</translation>
    </message>
    <message>
        <source>nach links unten</source>
        <translation>down-left</translation>
    </message>
    <message>
        <source>Zug %1: %2 %3</source>
        <translation>Move %1: %2 goes %3</translation>
    </message>
    <message>
        <source>Zug %1: Ringe auf %2 und %3</source>
        <translation>Move %1: rings on %2 and %3</translation>
    </message>
</context>
<context>
    <name>prism::BoardView</name>
    <message>
        <source>Spielfeld</source>
        <translation>Board</translation>
    </message>
</context>
<context>
    <name>prism::GameRecords</name>
    <message>
        <source>Sie ist unvollständig.</source>
        <translation>It is incomplete.</translation>
    </message>
    <message>
        <source>Sie ist länger, als ihr Inhalt angibt.</source>
        <translation>It is longer than its contents say.</translation>
    </message>
    <message>
        <source>Sie ist keine Rekorddatei von Prismatika.</source>
        <translation>It is not a Prismatika records file.</translation>
    </message>
    <message>
        <source>Sie hat die unbekannte Version %1.</source>
        <translation>It has the unknown version %1.</translation>
    </message>
    <message>
        <source>Ihr Inhalt ist beschädigt.</source>
        <translation>Its contents are damaged.</translation>
    </message>
    <message>
        <source>Die Rekorddatei %1 kann nicht gelesen werden. %2<byte value="xd"/>Sie wird als %3 aufbewahrt, und die Rekorde beginnen neu.</source>
        <translation>The records file %1 cannot be read. %2<byte value="xd"/>It is kept as %3, and the records start afresh.</translation>
    </message>
    <message>
        <source>Die Rekorddatei %1 kann nicht gelesen werden. %2<byte value="xd"/>Sie kann nicht umbenannt werden (%3) und bleibt unverändert;<byte value="xd"/>neue Rekorde werden in diesem Spiel nicht gespeichert.</source>
        <translation>The records file %1 cannot be read. %2<byte value="xd"/>It cannot be renamed (%3) and stays as it is;<byte value="xd"/>new records are not saved in this game.</translation>
    </message>
    <message>
        <source>E/A-Fehler beim Lesen von %1:<byte value="xd"/>%2<byte value="xd"/>Neue Rekorde werden in diesem Spiel nicht gespeichert.</source>
        <translation>I/O error reading %1:<byte value="xd"/>%2<byte value="xd"/>New records are not saved in this game.</translation>
    </message>
    <message>
        <source>Die Rekorde können nicht in %1 gespeichert werden:<byte value="xd"/>%2<byte value="xd"/>Sie bleiben erhalten, solange das Spiel läuft.</source>
        <translation>The records cannot be saved in %1:<byte value="xd"/>%2<byte value="xd"/>They are kept while the game runs.</translation>
    </message>
    <message>
        <source>Levelübersicht</source>
        <translation>Level Overview</translation>
    </message>
</context>
<context>
    <name>prism::HelpViewer</name>
    <message>
        <source>Die Hilfedatei %1 wurde nicht gefunden.</source>
        <translation>The help file %1 was not found.</translation>
    </message>
</context>
<context>
    <name>prism::THighScoreForm</name>
    <message>
        <source>Name für die Bestenliste</source>
        <translation>Name for the high scores</translation>
    </message>
</context>
<context>
    <name>prism::TInfoBox</name>
    <message>
        <source>Tel. : </source>
        <translation>Phone : </translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>Email :</translation>
    </message>
    <message>
        <source>Homepage :</source>
        <translation>Homepage :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source> - Info über ...</source>
        <translation> - About ...</translation>
    </message>
</context>
<context>
    <name>prism::TLevelOverview</name>
    <message>
        <source>Par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Par mindestens %1</source>
        <translation>Par at least %1</translation>
    </message>
    <message>
        <source>unlösbar</source>
        <translation>unsolvable</translation>
    </message>
    <message>
        <source>Par wird noch berechnet</source>
        <translation>Par still being worked out</translation>
    </message>
    <message>
        <source>Levelübersicht</source>
        <translation>Level Overview</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>★ mit Par gelöst   ✓ gelöst   Zeile 2: Züge / Par   Zeile 3: Punkte</source>
        <translation>★ solved at par   ✓ solved   Line 2: moves / par   Line 3: points</translation>
    </message>
    <message>
        <source>&amp;Spielen</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Neues Spiel ab dem gewählten Level</source>
        <translation>New game from the chosen level</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Levelübersicht schließen</source>
        <translation>Close the level overview</translation>
    </message>
    <message>
        <source>Level %1: ungelöst, %2</source>
        <translation>Level %1: unsolved, %2</translation>
    </message>
    <message>
        <source>mit Par gelöst</source>
        <translation>solved at par</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>Level %1: %2, %3 Züge, %4, %5 Punkte</source>
        <translation>Level %1: %2, %3 moves, %4, %5 points</translation>
    </message>
    <message>
        <source>Par wird im Hintergrund berechnet: noch %1 Level.</source>
        <translation>Par is worked out in the background: %1 levels to go.</translation>
    </message>
    <message>
        <source>Par: die wenigsten Züge, mit denen sich ein Level lösen lässt.</source>
        <translation>Par: the fewest moves that solve a level.</translation>
    </message>
</context>
<context>
    <name>prism::TLoadLevelForm</name>
    <message>
        <source>Startlevel </source>
        <translation>Start Level</translation>
    </message>
    <message>
        <source>Level bearbeiten</source>
        <translation>Edit Level</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitte Level-Nr. eingeben (1-%1)</source>
        <translation>Enter the level number (1-%1)</translation>
    </message>
    <message>
        <source>Level-Nummer</source>
        <translation>Level number</translation>
    </message>
</context>
<context>
    <name>prism::TWertform</name>
    <message>
        <source>Level %1, Punkte %2, Bonus %3, Gesamt %4</source>
        <translation>Level %1, points %2, bonus %3, total %4</translation>
    </message>
    <message>
        <source>Gelöst. %1</source>
        <translation>Solved. %1</translation>
    </message>
</context>
<context>
    <name>prism::editor::TCheckForm</name>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Ergebnis der Prüfung</source>
        <translation>Result of the check</translation>
    </message>
    <message>
        <source>Einzelheiten der Prüfung</source>
        <translation>Details of the check</translation>
    </message>
    <message>
        <source>1 Zug</source>
        <translation>1 move</translation>
    </message>
    <message>
        <source>%1 Züge</source>
        <translation>%1 moves</translation>
    </message>
    <message>
        <source>Start und Ziel enthalten verschiedene Steine.</source>
        <translation>Start and goal hold different stones.</translation>
    </message>
    <message>
        <source>Start und Ziel lassen verschiedene Felder frei; kein Stein zieht auf ein leeres Feld.</source>
        <translation>Start and goal leave different cells empty; no stone moves onto an empty cell.</translation>
    </message>
    <message>
        <source>Ein Stein kann kein Zielfeld seiner Farbe erreichen.</source>
        <translation>A stone can reach no goal cell of its colour.</translation>
    </message>
    <message>
        <source>Kein Stein kann ziehen.</source>
        <translation>No stone can move.</translation>
    </message>
    <message>
        <source>Keine der %1 erreichbaren Stellungen ist das Ziel.</source>
        <translation>None of the %1 reachable layouts is the goal.</translation>
    </message>
    <message>
        <source>Keine erreichbare Stellung ist das Ziel.</source>
        <translation>No reachable layout is the goal.</translation>
    </message>
    <message>
        <source>Keine Zugfolge führt vom Start zum Ziel.</source>
        <translation>No sequence of moves leads from start to goal.</translation>
    </message>
    <message>
        <source>Kein Ziel</source>
        <translation>No goal</translation>
    </message>
    <message>
        <source>Das Zielbild ist leer.</source>
        <translation>The goal is empty.</translation>
    </message>
    <message>
        <source>Kein Start</source>
        <translation>No start</translation>
    </message>
    <message>
        <source>Das Startbild ist leer. Es entsteht aus dem Ziel, sobald der Start bearbeitet wird.</source>
        <translation>The start is empty. It is made from the goal as soon as the start is edited.</translation>
    </message>
    <message>
        <source>0 Züge</source>
        <translation>0 moves</translation>
    </message>
    <message>
        <source>Start und Ziel sind gleich: der Start ist noch nicht verwürfelt.</source>
        <translation>Start and goal are the same: the start is not scrambled yet.</translation>
    </message>
    <message>
        <source>Suche läuft…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Die kürzeste Lösung wird gesucht.</source>
        <translation>Looking for the shortest solution.</translation>
    </message>
    <message>
        <source>Zwischen %1 und %2 Zügen</source>
        <translation>Between %1 and %2 moves</translation>
    </message>
    <message>
        <source>Mindestens %1</source>
        <translation>At least %1</translation>
    </message>
    <message>
        <source>Kürzeste Lösung: %1</source>
        <translation>Shortest solution: %1</translation>
    </message>
    <message>
        <source>Bewiesen: keine Lösung ist kürzer.</source>
        <translation>Proven: no solution is shorter.</translation>
    </message>
    <message>
        <source>Unlösbar</source>
        <translation>Unsolvable</translation>
    </message>
    <message>
        <source>Nicht bewiesen</source>
        <translation>Not proven</translation>
    </message>
    <message>
        <source>Die Suchzeit ist um. Beste bekannte Lösung: %1; keine Lösung hat weniger als %2.</source>
        <translation>The search time is up. Best known solution: %1; no solution has fewer than %2.</translation>
    </message>
    <message>
        <source>Die Suchzeit ist um, ohne Lösung. Jede Lösung hätte mindestens %1.</source>
        <translation>The search time is up, with no solution. Any solution would have at least %1.</translation>
    </message>
    <message>
        <source>Vorführung beenden</source>
        <translation>Stop Demonstration</translation>
    </message>
    <message>
        <source>Lösung vorführen</source>
        <translation>Show Solution</translation>
    </message>
    <message>
        <source>Züge für das Verwürfeln</source>
        <translation>Moves for the scramble</translation>
    </message>
    <message>
        <source>Verwürfeln abbrechen</source>
        <translation>Cancel scramble</translation>
    </message>
    <message>
        <source>Verwürfeln auf %1 Züge</source>
        <translation>Scramble to %1 moves</translation>
    </message>
    <message>
        <source>Auf %1 Züge ließ sich dieses Ziel nicht verwürfeln; erreicht wurden höchstens %2 Züge.</source>
        <translation>This goal could not be scrambled to %1 moves; at most %2 moves were reached.</translation>
    </message>
</context>
<context>
    <name>prism::editor::TLevelSetForm</name>
    <message>
        <source>Levelsammlung</source>
        <translation>Level Set</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Züge</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Level der Sammlung</source>
        <translation>Levels of the set</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Verdoppeln</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Sortieren</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Importieren…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Level nach oben schieben (Alt+Pfeil hoch)</source>
        <translation>Move level up (Alt+Up)</translation>
    </message>
    <message>
        <source>Level nach unten schieben (Alt+Pfeil runter)</source>
        <translation>Move level down (Alt+Down)</translation>
    </message>
    <message>
        <source>Level löschen</source>
        <translation>Delete level</translation>
    </message>
    <message>
        <source>Level verdoppeln</source>
        <translation>Duplicate level</translation>
    </message>
    <message>
        <source>Nach kürzester Lösung sortieren</source>
        <translation>Sort by shortest solution</translation>
    </message>
    <message>
        <source>Level aus einer anderen Datei importieren</source>
        <translation>Import levels from another file</translation>
    </message>
    <message>
        <source>Gewählte Level in eine neue Datei exportieren</source>
        <translation>Export the chosen levels to a new file</translation>
    </message>
    <message>
        <source>Level zum Bearbeiten öffnen</source>
        <translation>Open level for editing</translation>
    </message>
    <message>
        <source>unlösbar</source>
        <translation>unsolvable</translation>
    </message>
    <message>
        <source>nicht bewiesen</source>
        <translation>not proven</translation>
    </message>
    <message>
        <source>Ziel von Level %1</source>
        <translation>Goal of level %1</translation>
    </message>
    <message>
        <source>Level importieren</source>
        <translation>Import Levels</translation>
    </message>
    <message>
        <source>Leveldateien (*.dat);;Alle Dateien (*)</source>
        <translation>Level files (*.dat);;All files (*)</translation>
    </message>
    <message>
        <source>Level exportieren</source>
        <translation>Export Levels</translation>
    </message>
</context>
<context>
    <name>prism::editor::TMainform</name>
    <message>
        <source>Zielbild</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Farbe %1: %2</source>
        <translation>Colour %1: %2</translation>
    </message>
    <message>
        <source>, gewählt</source>
        <translation>, chosen</translation>
    </message>
    <message>
        <source>Gewählte Farbe %1</source>
        <translation>Chosen colour %1</translation>
    </message>
    <message>
        <source>Zielbild bearbeiten</source>
        <translation>Editing the goal</translation>
    </message>
    <message>
        <source>Startbild bearbeiten</source>
        <translation>Editing the start</translation>
    </message>
    <message>
        <source>Level testen</source>
        <translation>Testing the level</translation>
    </message>
    <message>
        <source>Spielfeld (%1)</source>
        <translation>Board (%1)</translation>
    </message>
</context>
<context>
    <name>prism::game::TMainform</name>
    <message>
        <source>Zielbild</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Level %1, Versuch %2, Punkte %3, Gesamt %4</source>
        <translation>Level %1, attempt %2, points %3, total %4</translation>
    </message>
    <message>
        <source>. Punkte %1</source>
        <translation>. Points %1</translation>
    </message>
    <message>
        <source>Klick auf %1</source>
        <translation>Click on %1</translation>
    </message>
    <message>
        <source>, dann Ring auf %1</source>
        <translation>, then the ring on %1</translation>
    </message>
</context>
</TS>
