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
    <name>EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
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
        <translation>Les modifications de la fenêtre du journal qui n’étaient pas enregistrées à la fermeture du programme sont conservées dans&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Runs the protocol file did not take when the program was ended are kept in:
%1</source>
        <translation>Les courses que le fichier journal n’a pas pu recevoir à la fermeture du programme sont conservées dans&#xa0;:
%1</translation>
    </message>
    <message>
        <source>This message comes at every start until they are deleted.</source>
        <translation>Ce message s’affiche à chaque démarrage jusqu’à ce que ces fichiers soient supprimés.</translation>
    </message>
</context>
<context>
    <name>ProtocolTextFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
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
            <numerusform>La course n’a pas pu être écrite dans le fichier journal «&#xa0;%1&#xa0;»&#xa0;:
%2.

%n course est conservée et sera écrite dès que le fichier l’acceptera de nouveau. Les courses encore conservées à la fermeture du programme vont dans «&#xa0;%1.unwritten&#xa0;».</numerusform>
            <numerusform>La course n’a pas pu être écrite dans le fichier journal «&#xa0;%1&#xa0;»&#xa0;:
%2.

%n courses sont conservées et seront écrites dès que le fichier les acceptera de nouveau. Les courses encore conservées à la fermeture du programme vont dans «&#xa0;%1.unwritten&#xa0;».</numerusform>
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
    <name>kronvik::CourseAssembly</name>
    <message>
        <source>Course %1 ..</source>
        <translation>Parcours %1 ..</translation>
    </message>
    <message>
        <source>Did not finish</source>
        <translation>Abandon</translation>
    </message>
    <message>
        <source>the course transport %1 is not installed</source>
        <translation>le transport du parcours %1 n&apos;est pas installé</translation>
    </message>
    <message>
        <source>the course transport cannot be loaded: %1</source>
        <translation>le transport du parcours ne peut pas être chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the course record %1 cannot be read</source>
        <translation>le relevé du parcours %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>the course transport does not take the broker %1 or cannot keep events in %2</source>
        <translation>le transport du parcours n&apos;accepte pas le broker %1 ou ne peut pas conserver les événements dans %2</translation>
    </message>
</context>
<context>
    <name>kronvik::CourseWindow</name>
    <message>
        <source>the course name may hold letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos; only</source>
        <translation>le nom du parcours ne peut contenir que des lettres, des chiffres, &apos;.&apos;, &apos;_&apos; et &apos;-&apos;</translation>
    </message>
    <message>
        <source>the role is none of start, intermediate and finish</source>
        <translation>le rôle n&apos;est ni start, ni intermediate, ni finish</translation>
    </message>
    <message>
        <source>the station name is missing or holds other characters than letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;</source>
        <translation>le nom de la station manque ou contient d&apos;autres caractères que des lettres, des chiffres, &apos;.&apos;, &apos;_&apos; et &apos;-&apos;</translation>
    </message>
    <message>
        <source>the list of stations holds a name that is no station name</source>
        <translation>la liste des stations contient un nom qui n&apos;est pas un nom de station</translation>
    </message>
    <message>
        <source>no broker is set</source>
        <translation>aucun broker n&apos;est défini</translation>
    </message>
    <message>
        <source>the broker&apos;s address is no TLS address (ssl://host:port)</source>
        <translation>l&apos;adresse du broker n&apos;est pas une adresse TLS (ssl://hôte:port)</translation>
    </message>
    <message>
        <source>neither a client certificate with its key nor a password file is set</source>
        <translation>ni un certificat client avec sa clé ni un fichier de mot de passe n&apos;est défini</translation>
    </message>
    <message>
        <source>the error limit or the maximum course time is not a whole number of 0 or more</source>
        <translation>la limite d&apos;erreur ou le temps maximal du parcours n&apos;est pas un nombre entier positif ou nul</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 may be read by others than its owner; allow only its owner (chmod 600)</source>
        <translation>%1 peut être lu par d&apos;autres que son propriétaire&#xa0;; ne l&apos;autorisez qu&apos;à son propriétaire (chmod 600)</translation>
    </message>
    <message>
        <source>%1 does not hold a user name on its first line and a password on its second</source>
        <translation>%1 ne contient pas un nom d&apos;utilisateur sur sa première ligne et un mot de passe sur la deuxième</translation>
    </message>
    <message>
        <source>Course %1</source>
        <translation>Parcours %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Finish or split</source>
        <translation>Arrivée ou intermédiaire</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Error bound (ms)</source>
        <translation>Erreur max. (ms)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Did not finish</source>
        <translation>Abandon</translation>
    </message>
    <message>
        <source>Marks the oldest start on the course as did not finish</source>
        <translation>Marque le plus ancien départ en cours comme abandon</translation>
    </message>
    <message>
        <source>Export CSV ..</source>
        <translation>Exporter en CSV ..</translation>
    </message>
    <message>
        <source>Course %1: %2</source>
        <translation>Parcours %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Course %1: joining ..</source>
        <translation>Parcours %1&#xa0;: connexion ..</translation>
    </message>
    <message>
        <source>start</source>
        <translation>départ</translation>
    </message>
    <message>
        <source>intermediate</source>
        <translation>intermédiaire</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>arrivée</translation>
    </message>
    <message>
        <source>Course %1, station %2 (%3)</source>
        <translation>Parcours %1, station %2 (%3)</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
    <message numerus="yes">
        <source>(%n event(s) waiting for the broker)</source>
        <translation>
            <numerusform>(%n événement attend le broker)</numerusform>
            <numerusform>(%n événements attendent le broker)</numerusform>
        </translation>
    </message>
    <message>
        <source>Broker: %1</source>
        <translation>Broker&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clock: %1</source>
        <translation>Horloge&#xa0;: %1</translation>
    </message>
    <message>
        <source>synchronised, error bound %1 ms</source>
        <translation>synchronisée, erreur max. %1 ms</translation>
    </message>
    <message>
        <source>not synchronised</source>
        <translation>non synchronisée</translation>
    </message>
    <message>
        <source>not seen</source>
        <translation>jamais vue</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>hors ligne</translation>
    </message>
    <message>
        <source>online, clock not synchronised</source>
        <translation>en ligne, horloge non synchronisée</translation>
    </message>
    <message>
        <source>online, clock error bound %1 ms</source>
        <translation>en ligne, erreur max. de l&apos;horloge %1 ms</translation>
    </message>
    <message>
        <source>Stations: %1</source>
        <translation>Stations&#xa0;: %1</translation>
    </message>
    <message>
        <source>Refused events: %1, duplicates dropped: %2, events missing: %3</source>
        <translation>Événements refusés&#xa0;: %1, doublons écartés&#xa0;: %2, événements manquants&#xa0;: %3</translation>
    </message>
    <message>
        <source>The course record %1 cannot be written.</source>
        <translation>Le relevé du parcours %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>on the course</source>
        <translation>en course</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>arrivé</translation>
    </message>
    <message>
        <source>did not finish (maximum time)</source>
        <translation>abandon (temps maximal)</translation>
    </message>
    <message>
        <source>did not finish</source>
        <translation>abandon</translation>
    </message>
    <message>
        <source>finish without a start</source>
        <translation>arrivée sans départ</translation>
    </message>
    <message>
        <source>clock not synchronised</source>
        <translation>horloge non synchronisée</translation>
    </message>
    <message>
        <source>error bound over the limit</source>
        <translation>erreur max. au-delà de la limite</translation>
    </message>
    <message>
        <source>split</source>
        <translation>intermédiaire</translation>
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
    <name>kronvik::FindBar</name>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>Continued from the start</source>
        <translation>Recherche reprise au début</translation>
    </message>
    <message>
        <source>Continued from the end</source>
        <translation>Recherche reprise à la fin</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Searching ..</source>
        <translation>Recherche en cours…</translation>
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
    <name>kronvik::ProtocolWindow</name>
    <message>
        <source>Protocol</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Not edited</source>
        <translation>Non modifié</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Position du curseur</translation>
    </message>
    <message>
        <source>Loading ..</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Column %1, line %2</source>
        <translation>Colonne %1, ligne %2</translation>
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
