<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CsvExport</name>
    <message>
        <source>Cannot read the protocol file %1: %2</source>
        <translation>Impossible de lire le fichier journal %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read the protocol file %1: It is not a regular file</source>
        <translation>Impossible de lire le fichier journal %1&#xa0;: ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot write the CSV file %1: %2</source>
        <translation>Impossible d’écrire le fichier CSV %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The CSV file %1 is the protocol file itself</source>
        <translation>Le fichier CSV %1 est le fichier journal lui-même</translation>
    </message>
</context>
<context>
    <name>GlobalHotKeys</name>
    <message>
        <source>Start, stop or reset the stopwatch</source>
        <translation>Démarrer, arrêter ou remettre à zéro le chronomètre</translation>
    </message>
    <message>
        <source>Take a lap</source>
        <translation>Enregistrer un tour</translation>
    </message>
</context>
<context>
    <name>HardwareMenu</name>
    <message>
        <source>0   On/Off</source>
        <translation>0   Marche/Arrêt</translation>
    </message>
    <message>
        <source>1   Off/On</source>
        <translation>1   Arrêt/Marche</translation>
    </message>
    <message>
        <source>2   On</source>
        <translation>2   Marche</translation>
    </message>
    <message>
        <source>3   Off</source>
        <translation>3   Arrêt</translation>
    </message>
    <message>
        <source>4   With LAP</source>
        <translation>4   Avec tour</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>HelpFileLookup</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Cannot open help file %1</source>
        <translation>Impossible d’ouvrir le fichier d’aide %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Configuration ..</source>
        <translation>Configuration…</translation>
    </message>
    <message>
        <source>Protocol ..</source>
        <translation>Journal…</translation>
    </message>
    <message>
        <source>Export CSV ..</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Notepad ..</source>
        <translation>Ouvrir dans l’éditeur de texte…</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>the stopwatch</comment>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Double taille</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>the best time</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Kronvik Help</source>
        <translation>Aide de Kronvik</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Kronvik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompts</name>
    <message>
        <source>File not saved !
Save file ?</source>
        <translation>Fichier non enregistré&#xa0;!
Enregistrer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was read.
Save this text over it? The other program&apos;s changes are lost.</source>
        <translation>Le fichier a été modifié par un autre programme depuis sa lecture.
Enregistrer ce texte par-dessus&#xa0;? Les modifications de l’autre programme seront perdues.</translation>
    </message>
</context>
<context>
    <name>ProgramLifetime</name>
    <message>
        <source>Edits of the protocol window that were not saved when the program was ended are kept in:
%1</source>
        <translation>Les modifications de la fenêtre du journal qui n’étaient pas enregistrées à la fermeture du programme sont conservées dans :
%1</translation>
    </message>
    <message>
        <source>Runs the protocol file did not take when the program was ended are kept in:
%1</source>
        <translation>Les courses que le fichier journal n’a pas pu recevoir à la fermeture du programme sont conservées dans :
%1</translation>
    </message>
    <message>
        <source>This message comes at every start until they are deleted.</source>
        <translation>Ce message s’affiche à chaque démarrage jusqu’à ce que ces fichiers soient supprimés.</translation>
    </message>
</context>
<context>
    <name>QtPickerDialogs</name>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Change FileName</source>
        <translation>Changer le nom du fichier</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>Select picture file</source>
        <translation>Choisir un fichier image</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>A run is being timed</source>
        <translation>Un chronométrage est en cours</translation>
    </message>
</context>
<context>
    <name>Serial</name>
    <message>
        <source>Unable to open com port: %1</source>
        <translation>Impossible d’ouvrir le port COM&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to set com state: %1</source>
        <translation>Impossible de configurer le port COM&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossible de lire la valeur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de donnée non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d’écrire la valeur «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>StopwatchTexts</name>
    <message>
        <source>Best:</source>
        <translation>Record&#xa0;:</translation>
    </message>
    <message>
        <source>ESC - close Calendar</source>
        <translation>Échap – fermer le calendrier</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Press Enter for START/STOP/RESET</source>
        <translation>Entrée pour DÉPART/ARRÊT/RAZ</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Current list timing</source>
        <translation>Temps de la course en cours</translation>
    </message>
    <message>
        <source>Times of the run</source>
        <translation>Temps de la course</translation>
    </message>
    <message>
        <source>Double click to clear leader</source>
        <translation>Double-clic pour effacer le record</translation>
    </message>
    <message>
        <source>Switches between counting up and counting down</source>
        <translation>Bascule entre chronomètre et décompte</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Afficher le calendrier</translation>
    </message>
    <message>
        <source>Sound ON/OFF</source>
        <translation>Son activé/désactivé</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>CountDown</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Best time %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉPART</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RAZ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>CountDown is ON</source>
        <translation>Décompte activé</translation>
    </message>
    <message>
        <source>CountDown is OFF</source>
        <translation>Décompte désactivé</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Son désactivé</translation>
    </message>
    <message>
        <source>Lap time %1</source>
        <translation>Temps du tour %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Jours du mois</translation>
    </message>
    <message numerus="yes">
        <source>The run could not be written to the protocol file &quot;%1&quot;:
%2.

%n run(s) are kept and written as soon as the file takes them again. Runs still kept when the program ends go to &quot;%1.unwritten&quot;.</source>
        <translation>
            <numerusform>La course n’a pas pu être écrite dans le fichier journal « %1 » :
%2.

%n course est conservée et sera écrite dès que le fichier l’acceptera de nouveau. Les courses encore conservées à la fermeture du programme vont dans « %1.unwritten ».</numerusform>
            <numerusform>La course n’a pas pu être écrite dans le fichier journal « %1 » :
%2.

%n courses sont conservées et seront écrites dès que le fichier les acceptera de nouveau. Les courses encore conservées à la fermeture du programme vont dans « %1.unwritten ».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kronvik::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Write to the makers</source>
        <translation>Écrire aux auteurs</translation>
    </message>
    <message>
        <source>Kronvik Help</source>
        <translation>Aide de Kronvik</translation>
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
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>kronvik::HelpWindow</name>
    <message>
        <source>Kronvik Help</source>
        <translation>Aide de Kronvik</translation>
    </message>
</context>
<context>
    <name>kronvik::SerialTrigger</name>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
</context>
<context>
    <name>kronvik::SettingsPanel</name>
    <message>
        <source>Protocol file:  </source>
        <translation>Fichier journal&#xa0;:</translation>
    </message>
    <message>
        <source>Picture:   </source>
        <translation>Image&#xa0;:</translation>
    </message>
    <message>
        <source>   or Color:</source>
        <translation>ou couleur&#xa0;:</translation>
    </message>
    <message>
        <source>  Laps:</source>
        <translation>Tours&#xa0;:</translation>
    </message>
    <message>
        <source>  Timer: </source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Click for select picture</source>
        <translation>Cliquez pour choisir une image</translation>
    </message>
    <message>
        <source>Black color - default picture</source>
        <translation>Noir – image par défaut</translation>
    </message>
    <message>
        <source>Count hardware Laps; 0 - unlimited</source>
        <translation>Tours comptés par le matériel&#xa0;; 0 – illimité</translation>
    </message>
    <message>
        <source>Transparent Window</source>
        <translation>Fenêtre transparente</translation>
    </message>
    <message>
        <source>Color: none, the picture is shown</source>
        <translation>Couleur&#xa0;: aucune, l’image est affichée</translation>
    </message>
    <message>
        <source>Color: red %1, green %2, blue %3</source>
        <translation>Couleur&#xa0;: rouge %1, vert %2, bleu %3</translation>
    </message>
    <message>
        <source>Protocol file</source>
        <translation>Fichier journal</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>The countdown&apos;s time</source>
        <translation>La durée du décompte</translation>
    </message>
</context>
<context>
    <name>kronvik::TimeDisplay</name>
    <message>
        <source>The time of the run</source>
        <translation>Le temps de la course</translation>
    </message>
</context>
</TS>
