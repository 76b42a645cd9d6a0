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
    <name>EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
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
    <name>ProtocolTextFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Sie ist keine gewöhnliche Datei.</translation>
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
    <name>kronvik::CourseAssembly</name>
    <message>
        <source>Course %1 ..</source>
        <translation>Kurs %1 ..</translation>
    </message>
    <message>
        <source>Did not finish</source>
        <translation>Nicht im Ziel</translation>
    </message>
    <message>
        <source>the course transport %1 is not installed</source>
        <translation>die Kursübertragung %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>the course transport cannot be loaded: %1</source>
        <translation>die Kursübertragung kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>the course record %1 cannot be read</source>
        <translation>das Kursprotokoll %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the course transport does not take the broker %1 or cannot keep events in %2</source>
        <translation>die Kursübertragung nimmt den Broker %1 nicht an oder kann keine Ereignisse in %2 aufbewahren</translation>
    </message>
</context>
<context>
    <name>kronvik::CourseWindow</name>
    <message>
        <source>the course name may hold letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos; only</source>
        <translation>der Kursname darf nur Buchstaben, Ziffern, &apos;.&apos;, &apos;_&apos; und &apos;-&apos; enthalten</translation>
    </message>
    <message>
        <source>the role is none of start, intermediate and finish</source>
        <translation>die Rolle ist weder start noch intermediate noch finish</translation>
    </message>
    <message>
        <source>the station name is missing or holds other characters than letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;</source>
        <translation>der Stationsname fehlt oder enthält andere Zeichen als Buchstaben, Ziffern, &apos;.&apos;, &apos;_&apos; und &apos;-&apos;</translation>
    </message>
    <message>
        <source>the list of stations holds a name that is no station name</source>
        <translation>die Liste der Stationen enthält einen Namen, der kein Stationsname ist</translation>
    </message>
    <message>
        <source>no broker is set</source>
        <translation>kein Broker angegeben</translation>
    </message>
    <message>
        <source>the broker&apos;s address is no TLS address (ssl://host:port)</source>
        <translation>die Adresse des Brokers ist keine TLS-Adresse (ssl://host:port)</translation>
    </message>
    <message>
        <source>neither a client certificate with its key nor a password file is set</source>
        <translation>weder ein Client-Zertifikat mit Schlüssel noch eine Passwortdatei ist angegeben</translation>
    </message>
    <message>
        <source>the error limit or the maximum course time is not a whole number of 0 or more</source>
        <translation>die Fehlergrenze oder die Höchstzeit auf dem Kurs ist keine ganze Zahl ab 0</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 may be read by others than its owner; allow only its owner (chmod 600)</source>
        <translation>%1 darf auch von anderen als dem Eigentümer gelesen werden; erlauben Sie es nur dem Eigentümer (chmod 600)</translation>
    </message>
    <message>
        <source>%1 does not hold a user name on its first line and a password on its second</source>
        <translation>%1 enthält nicht in der ersten Zeile einen Benutzernamen und in der zweiten ein Passwort</translation>
    </message>
    <message>
        <source>Course %1</source>
        <translation>Kurs %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish or split</source>
        <translation>Ziel oder Zwischenzeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Error bound (ms)</source>
        <translation>Fehlergrenze (ms)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Did not finish</source>
        <translation>Nicht im Ziel</translation>
    </message>
    <message>
        <source>Marks the oldest start on the course as did not finish</source>
        <translation>Markiert den ältesten Start auf dem Kurs als nicht im Ziel</translation>
    </message>
    <message>
        <source>Export CSV ..</source>
        <translation>CSV exportieren ..</translation>
    </message>
    <message>
        <source>Course %1: %2</source>
        <translation>Kurs %1: %2</translation>
    </message>
    <message>
        <source>Course %1: joining ..</source>
        <translation>Kurs %1: Verbindung wird aufgebaut ..</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>intermediate</source>
        <translation>Zwischenstation</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Course %1, station %2 (%3)</source>
        <translation>Kurs %1, Station %2 (%3)</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message numerus="yes">
        <source>(%n event(s) waiting for the broker)</source>
        <translation>
            <numerusform>(%n Ereignis wartet auf den Broker)</numerusform>
            <numerusform>(%n Ereignisse warten auf den Broker)</numerusform>
        </translation>
    </message>
    <message>
        <source>Broker: %1</source>
        <translation>Broker: %1</translation>
    </message>
    <message>
        <source>Clock: %1</source>
        <translation>Uhr: %1</translation>
    </message>
    <message>
        <source>synchronised, error bound %1 ms</source>
        <translation>synchronisiert, Fehlergrenze %1 ms</translation>
    </message>
    <message>
        <source>not synchronised</source>
        <translation>nicht synchronisiert</translation>
    </message>
    <message>
        <source>not seen</source>
        <translation>nicht gesehen</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>online, clock not synchronised</source>
        <translation>online, Uhr nicht synchronisiert</translation>
    </message>
    <message>
        <source>online, clock error bound %1 ms</source>
        <translation>online, Fehlergrenze der Uhr %1 ms</translation>
    </message>
    <message>
        <source>Stations: %1</source>
        <translation>Stationen: %1</translation>
    </message>
    <message>
        <source>Refused events: %1, duplicates dropped: %2, events missing: %3</source>
        <translation>Abgelehnte Ereignisse: %1, verworfene Duplikate: %2, fehlende Ereignisse: %3</translation>
    </message>
    <message>
        <source>The course record %1 cannot be written.</source>
        <translation>Das Kursprotokoll %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>on the course</source>
        <translation>auf der Strecke</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>im Ziel</translation>
    </message>
    <message>
        <source>did not finish (maximum time)</source>
        <translation>nicht im Ziel (Höchstzeit)</translation>
    </message>
    <message>
        <source>did not finish</source>
        <translation>nicht im Ziel</translation>
    </message>
    <message>
        <source>finish without a start</source>
        <translation>Ziel ohne Start</translation>
    </message>
    <message>
        <source>clock not synchronised</source>
        <translation>Uhr nicht synchronisiert</translation>
    </message>
    <message>
        <source>error bound over the limit</source>
        <translation>Fehlergrenze über dem Limit</translation>
    </message>
    <message>
        <source>split</source>
        <translation>Zwischenzeit</translation>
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
    <name>kronvik::FindBar</name>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Suchbegriff</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Continued from the start</source>
        <translation>Vom Anfang an fortgesetzt</translation>
    </message>
    <message>
        <source>Continued from the end</source>
        <translation>Vom Ende an fortgesetzt</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Searching ..</source>
        <translation>Suche läuft …</translation>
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
    <name>kronvik::ProtocolWindow</name>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Not edited</source>
        <translation>Nicht geändert</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Cursorposition</translation>
    </message>
    <message>
        <source>Loading ..</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Column %1, line %2</source>
        <translation>Spalte %1, Zeile %2</translation>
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
