<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CsvExport</name>
    <message>
        <source>Cannot read the protocol file %1: %2</source>
        <translation>Die Protokolldatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the protocol file %1: It is not a regular file</source>
        <translation>Die Protokolldatei %1 kann nicht gelesen werden: Sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot write the CSV file %1: %2</source>
        <translation>Die CSV-Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The CSV file %1 is the protocol file itself</source>
        <translation>Die CSV-Datei %1 ist die Protokolldatei selbst</translation>
    </message>
</context>
<context>
    <name>GlobalHotKeys</name>
    <message>
        <source>Start, stop or reset the stopwatch</source>
        <translation>Stoppuhr starten, stoppen oder zurücksetzen</translation>
    </message>
    <message>
        <source>Take a lap</source>
        <translation>Rundenzeit nehmen</translation>
    </message>
</context>
<context>
    <name>HardwareMenu</name>
    <message>
        <source>0   On/Off</source>
        <translation>0   Ein/Aus</translation>
    </message>
    <message>
        <source>1   Off/On</source>
        <translation>1   Aus/Ein</translation>
    </message>
    <message>
        <source>2   On</source>
        <translation>2   Ein</translation>
    </message>
    <message>
        <source>3   Off</source>
        <translation>3   Aus</translation>
    </message>
    <message>
        <source>4   With LAP</source>
        <translation>4   Mit Runde</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
</context>
<context>
    <name>HelpFileLookup</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Cannot open help file %1</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Configuration ..</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Protocol ..</source>
        <translation>Protokoll …</translation>
    </message>
    <message>
        <source>Export CSV ..</source>
        <translation>Als CSV exportieren …</translation>
    </message>
    <message>
        <source>Notepad ..</source>
        <translation>Im Texteditor öffnen …</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>the stopwatch</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Doppelte Größe</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>the best time</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Kronvik Help</source>
        <translation>Kronvik-Hilfe</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Kronvik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompts</name>
    <message>
        <source>File not saved !
Save file ?</source>
        <translation>Datei nicht gespeichert!
Datei speichern?</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was read.
Save this text over it? The other program&apos;s changes are lost.</source>
        <translation>Die Datei wurde seit dem Lesen von einem anderen Programm geändert.
Diesen Text darüber speichern? Die Änderungen des anderen Programms gehen verloren.</translation>
    </message>
</context>
<context>
    <name>ProgramLifetime</name>
    <message>
        <source>Edits of the protocol window that were not saved when the program was ended are kept in:
%1</source>
        <translation>Änderungen im Protokollfenster, die beim Beenden des Programms nicht gespeichert waren, liegen in:
%1</translation>
    </message>
    <message>
        <source>Runs the protocol file did not take when the program was ended are kept in:
%1</source>
        <translation>Läufe, die beim Beenden des Programms nicht in die Protokolldatei geschrieben werden konnten, liegen in:
%1</translation>
    </message>
    <message>
        <source>This message comes at every start until they are deleted.</source>
        <translation>Diese Meldung erscheint bei jedem Start, bis die Dateien gelöscht sind.</translation>
    </message>
</context>
<context>
    <name>QtPickerDialogs</name>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Change FileName</source>
        <translation>Dateinamen ändern</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>Select picture file</source>
        <translation>Bilddatei auswählen</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>A run is being timed</source>
        <translation>Eine Zeitmessung läuft</translation>
    </message>
</context>
<context>
    <name>Serial</name>
    <message>
        <source>Unable to open com port: %1</source>
        <translation>Der COM-Port kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Unable to set com state: %1</source>
        <translation>Der COM-Port kann nicht eingestellt werden: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Der Wert „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Der Wert „%1“ kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>StopwatchTexts</name>
    <message>
        <source>Best:</source>
        <translation>Bestzeit:</translation>
    </message>
    <message>
        <source>ESC - close Calendar</source>
        <translation>Esc – Kalender schließen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Press Enter for START/STOP/RESET</source>
        <translation>Eingabetaste für START/STOPP/RESET</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Current list timing</source>
        <translation>Zeiten des laufenden Laufs</translation>
    </message>
    <message>
        <source>Times of the run</source>
        <translation>Zeiten des Laufs</translation>
    </message>
    <message>
        <source>Double click to clear leader</source>
        <translation>Doppelklick löscht die Bestzeit</translation>
    </message>
    <message>
        <source>Switches between counting up and counting down</source>
        <translation>Wechselt zwischen Stoppuhr und Countdown</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Kalender anzeigen</translation>
    </message>
    <message>
        <source>Sound ON/OFF</source>
        <translation>Ton an/aus</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>CountDown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Best time %1</source>
        <translation>Bestzeit %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>CountDown is ON</source>
        <translation>Countdown ist an</translation>
    </message>
    <message>
        <source>CountDown is OFF</source>
        <translation>Countdown ist aus</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Lap time %1</source>
        <translation>Rundenzeit %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Tage des Monats</translation>
    </message>
    <message numerus="yes">
        <source>The run could not be written to the protocol file &quot;%1&quot;:
%2.

%n run(s) are kept and written as soon as the file takes them again. Runs still kept when the program ends go to &quot;%1.unwritten&quot;.</source>
        <translation>
            <numerusform>Der Lauf konnte nicht in die Protokolldatei „%1“ geschrieben werden:
%2.

%n Lauf wird aufbewahrt und geschrieben, sobald die Datei ihn wieder aufnimmt. Läufe, die beim Beenden noch aufbewahrt sind, kommen in „%1.unwritten“.</numerusform>
            <numerusform>Der Lauf konnte nicht in die Protokolldatei „%1“ geschrieben werden:
%2.

%n Läufe werden aufbewahrt und geschrieben, sobald die Datei sie wieder aufnimmt. Läufe, die beim Beenden noch aufbewahrt sind, kommen in „%1.unwritten“.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kronvik::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über Kronvik</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Write to the makers</source>
        <translation>An die Autoren schreiben</translation>
    </message>
    <message>
        <source>Kronvik Help</source>
        <translation>Kronvik-Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kronvik::CsvExportDialog</name>
    <message>
        <source>Export CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>kronvik::HelpWindow</name>
    <message>
        <source>Kronvik Help</source>
        <translation>Kronvik-Hilfe</translation>
    </message>
</context>
<context>
    <name>kronvik::SerialTrigger</name>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
</context>
<context>
    <name>kronvik::SettingsPanel</name>
    <message>
        <source>Protocol file:  </source>
        <translation>Protokolldatei:</translation>
    </message>
    <message>
        <source>Picture:   </source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>   or Color:</source>
        <translation>oder Farbe:</translation>
    </message>
    <message>
        <source>  Laps:</source>
        <translation>Runden:</translation>
    </message>
    <message>
        <source>  Timer: </source>
        <translation>Timer:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Click for select picture</source>
        <translation>Klicken, um ein Bild zu wählen</translation>
    </message>
    <message>
        <source>Black color - default picture</source>
        <translation>Schwarz – Standardbild</translation>
    </message>
    <message>
        <source>Count hardware Laps; 0 - unlimited</source>
        <translation>Runden der Hardware zählen; 0 – unbegrenzt</translation>
    </message>
    <message>
        <source>Transparent Window</source>
        <translation>Durchscheinendes Fenster</translation>
    </message>
    <message>
        <source>Color: none, the picture is shown</source>
        <translation>Farbe: keine, das Bild wird gezeigt</translation>
    </message>
    <message>
        <source>Color: red %1, green %2, blue %3</source>
        <translation>Farbe: Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>Protocol file</source>
        <translation>Protokolldatei</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>The countdown&apos;s time</source>
        <translation>Die Zeit des Countdowns</translation>
    </message>
</context>
<context>
    <name>kronvik::TimeDisplay</name>
    <message>
        <source>The time of the run</source>
        <translation>Die Zeit des Laufs</translation>
    </message>
</context>
</TS>
