<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CsvExport</name>
    <message>
        <source>Cannot read the protocol file %1: %2</source>
        <translation>No se puede leer el archivo de registro %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the protocol file %1: It is not a regular file</source>
        <translation>No se puede leer el archivo de registro %1: no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot write the CSV file %1: %2</source>
        <translation>No se puede escribir el archivo CSV %1: %2</translation>
    </message>
    <message>
        <source>The CSV file %1 is the protocol file itself</source>
        <translation>El archivo CSV %1 es el propio archivo de registro</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>GlobalHotKeys</name>
    <message>
        <source>Start, stop or reset the stopwatch</source>
        <translation>Iniciar, parar o poner a cero el cronómetro</translation>
    </message>
    <message>
        <source>Take a lap</source>
        <translation>Marcar una vuelta</translation>
    </message>
</context>
<context>
    <name>HardwareMenu</name>
    <message>
        <source>0   On/Off</source>
        <translation>0   Encendido/Apagado</translation>
    </message>
    <message>
        <source>1   Off/On</source>
        <translation>1   Apagado/Encendido</translation>
    </message>
    <message>
        <source>2   On</source>
        <translation>2   Encendido</translation>
    </message>
    <message>
        <source>3   Off</source>
        <translation>3   Apagado</translation>
    </message>
    <message>
        <source>4   With LAP</source>
        <translation>4   Con vuelta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>HelpFileLookup</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Cannot open help file %1</source>
        <translation>No se puede abrir el archivo de ayuda %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Main Menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Configuration ..</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Protocol ..</source>
        <translation>Registro…</translation>
    </message>
    <message>
        <source>Export CSV ..</source>
        <translation>Exportar a CSV…</translation>
    </message>
    <message>
        <source>Notepad ..</source>
        <translation>Abrir en el editor de texto…</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>the stopwatch</comment>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Tamaño doble</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>the best time</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Kronvik Help</source>
        <translation>Ayuda de Kronvik</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Kronvik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompts</name>
    <message>
        <source>File not saved !
Save file ?</source>
        <translation>El archivo no se ha guardado.
¿Guardar el archivo?</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was read.
Save this text over it? The other program&apos;s changes are lost.</source>
        <translation>Otro programa ha modificado el archivo desde que se leyó.
¿Guardar este texto encima? Se perderán los cambios del otro programa.</translation>
    </message>
</context>
<context>
    <name>ProgramLifetime</name>
    <message>
        <source>Edits of the protocol window that were not saved when the program was ended are kept in:
%1</source>
        <translation>Los cambios de la ventana del registro que no estaban guardados al cerrar el programa se conservan en:
%1</translation>
    </message>
    <message>
        <source>Runs the protocol file did not take when the program was ended are kept in:
%1</source>
        <translation>Las carreras que el archivo de registro no pudo recibir al cerrar el programa se conservan en:
%1</translation>
    </message>
    <message>
        <source>This message comes at every start until they are deleted.</source>
        <translation>Este mensaje aparece en cada inicio hasta que se borren esos archivos.</translation>
    </message>
</context>
<context>
    <name>ProtocolTextFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>QtPickerDialogs</name>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Change FileName</source>
        <translation>Cambiar el nombre del archivo</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>Select picture file</source>
        <translation>Seleccionar archivo de imagen</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>A run is being timed</source>
        <translation>Se está cronometrando una carrera</translation>
    </message>
</context>
<context>
    <name>Serial</name>
    <message>
        <source>Unable to open com port: %1</source>
        <translation>No se puede abrir el puerto COM: %1</translation>
    </message>
    <message>
        <source>Unable to set com state: %1</source>
        <translation>No se puede configurar el puerto COM: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>No se puede leer el valor «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dato no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se puede escribir el valor «%1»</translation>
    </message>
</context>
<context>
    <name>StopwatchTexts</name>
    <message>
        <source>Best:</source>
        <translation>Mejor:</translation>
    </message>
    <message>
        <source>ESC - close Calendar</source>
        <translation>Esc – cerrar el calendario</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Press Enter for START/STOP/RESET</source>
        <translation>Intro para INICIAR/PARAR/A CERO</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Vuelta</translation>
    </message>
    <message>
        <source>Current list timing</source>
        <translation>Tiempos de la carrera actual</translation>
    </message>
    <message>
        <source>Times of the run</source>
        <translation>Tiempos de la carrera</translation>
    </message>
    <message>
        <source>Double click to clear leader</source>
        <translation>Doble clic para borrar el mejor tiempo</translation>
    </message>
    <message>
        <source>Switches between counting up and counting down</source>
        <translation>Cambia entre cronómetro y cuenta atrás</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Mostrar el calendario</translation>
    </message>
    <message>
        <source>Sound ON/OFF</source>
        <translation>Activar/desactivar el sonido</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>CountDown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Best time %1</source>
        <translation>Mejor tiempo %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>A CERO</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>CountDown is ON</source>
        <translation>Cuenta atrás activada</translation>
    </message>
    <message>
        <source>CountDown is OFF</source>
        <translation>Cuenta atrás desactivada</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>Lap time %1</source>
        <translation>Tiempo de vuelta %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Días del mes</translation>
    </message>
    <message numerus="yes">
        <source>The run could not be written to the protocol file &quot;%1&quot;:
%2.

%n run(s) are kept and written as soon as the file takes them again. Runs still kept when the program ends go to &quot;%1.unwritten&quot;.</source>
        <translation>
            <numerusform>No se pudo escribir la carrera en el archivo de registro «%1»:
%2.

%n carrera se conserva y se escribirá en cuanto el archivo la acepte de nuevo. Las carreras que sigan conservadas al cerrar el programa van a «%1.unwritten».</numerusform>
            <numerusform>No se pudo escribir la carrera en el archivo de registro «%1»:
%2.

%n carreras se conservan y se escribirán en cuanto el archivo las acepte de nuevo. Las carreras que sigan conservadas al cerrar el programa van a «%1.unwritten».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kronvik::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Write to the makers</source>
        <translation>Escribir a los autores</translation>
    </message>
    <message>
        <source>Kronvik Help</source>
        <translation>Ayuda de Kronvik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>kronvik::CourseAssembly</name>
    <message>
        <source>Course %1 ..</source>
        <translation>Recorrido %1 ..</translation>
    </message>
    <message>
        <source>Did not finish</source>
        <translation>No terminó</translation>
    </message>
    <message>
        <source>the course transport %1 is not installed</source>
        <translation>el transporte del recorrido %1 no está instalado</translation>
    </message>
    <message>
        <source>the course transport cannot be loaded: %1</source>
        <translation>el transporte del recorrido no se puede cargar: %1</translation>
    </message>
    <message>
        <source>the course record %1 cannot be read</source>
        <translation>el registro del recorrido %1 no se puede leer</translation>
    </message>
    <message>
        <source>the course transport does not take the broker %1 or cannot keep events in %2</source>
        <translation>el transporte del recorrido no acepta el broker %1 o no puede guardar eventos en %2</translation>
    </message>
</context>
<context>
    <name>kronvik::CourseWindow</name>
    <message>
        <source>the course name may hold letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos; only</source>
        <translation>el nombre del recorrido solo puede contener letras, cifras, &apos;.&apos;, &apos;_&apos; y &apos;-&apos;</translation>
    </message>
    <message>
        <source>the role is none of start, intermediate and finish</source>
        <translation>el papel no es start, intermediate ni finish</translation>
    </message>
    <message>
        <source>the station name is missing or holds other characters than letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;</source>
        <translation>falta el nombre de la estación o contiene caracteres distintos de letras, cifras, &apos;.&apos;, &apos;_&apos; y &apos;-&apos;</translation>
    </message>
    <message>
        <source>the list of stations holds a name that is no station name</source>
        <translation>la lista de estaciones contiene un nombre que no es un nombre de estación</translation>
    </message>
    <message>
        <source>no broker is set</source>
        <translation>no se ha indicado ningún broker</translation>
    </message>
    <message>
        <source>the broker&apos;s address is no TLS address (ssl://host:port)</source>
        <translation>la dirección del broker no es una dirección TLS (ssl://host:puerto)</translation>
    </message>
    <message>
        <source>neither a client certificate with its key nor a password file is set</source>
        <translation>no se ha indicado ni un certificado de cliente con su clave ni un archivo de contraseña</translation>
    </message>
    <message>
        <source>the error limit or the maximum course time is not a whole number of 0 or more</source>
        <translation>el límite de error o el tiempo máximo del recorrido no es un número entero igual o mayor que 0</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 no se puede leer</translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 may be read by others than its owner; allow only its owner (chmod 600)</source>
        <translation>%1 pueden leerlo otros además de su propietario; permítalo solo a su propietario (chmod 600)</translation>
    </message>
    <message>
        <source>%1 does not hold a user name on its first line and a password on its second</source>
        <translation>%1 no contiene un nombre de usuario en su primera línea y una contraseña en la segunda</translation>
    </message>
    <message>
        <source>Course %1</source>
        <translation>Recorrido %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Finish or split</source>
        <translation>Meta o parcial</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Error bound (ms)</source>
        <translation>Error máx. (ms)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Did not finish</source>
        <translation>No terminó</translation>
    </message>
    <message>
        <source>Marks the oldest start on the course as did not finish</source>
        <translation>Marca la salida más antigua en el recorrido como no terminada</translation>
    </message>
    <message>
        <source>Export CSV ..</source>
        <translation>Exportar CSV ..</translation>
    </message>
    <message>
        <source>Course %1: %2</source>
        <translation>Recorrido %1: %2</translation>
    </message>
    <message>
        <source>Course %1: joining ..</source>
        <translation>Recorrido %1: conectando ..</translation>
    </message>
    <message>
        <source>start</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>intermediate</source>
        <translation>intermedia</translation>
    </message>
    <message>
        <source>finish</source>
        <translation>meta</translation>
    </message>
    <message>
        <source>Course %1, station %2 (%3)</source>
        <translation>Recorrido %1, estación %2 (%3)</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>no conectado</translation>
    </message>
    <message numerus="yes">
        <source>(%n event(s) waiting for the broker)</source>
        <translation>
            <numerusform>(%n evento esperando al broker)</numerusform>
            <numerusform>(%n eventos esperando al broker)</numerusform>
        </translation>
    </message>
    <message>
        <source>Broker: %1</source>
        <translation>Broker: %1</translation>
    </message>
    <message>
        <source>Clock: %1</source>
        <translation>Reloj: %1</translation>
    </message>
    <message>
        <source>synchronised, error bound %1 ms</source>
        <translation>sincronizado, error máx. %1 ms</translation>
    </message>
    <message>
        <source>not synchronised</source>
        <translation>no sincronizado</translation>
    </message>
    <message>
        <source>not seen</source>
        <translation>no vista</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>desconectada</translation>
    </message>
    <message>
        <source>online, clock not synchronised</source>
        <translation>conectada, reloj no sincronizado</translation>
    </message>
    <message>
        <source>online, clock error bound %1 ms</source>
        <translation>conectada, error máx. del reloj %1 ms</translation>
    </message>
    <message>
        <source>Stations: %1</source>
        <translation>Estaciones: %1</translation>
    </message>
    <message>
        <source>Refused events: %1, duplicates dropped: %2, events missing: %3</source>
        <translation>Eventos rechazados: %1, duplicados descartados: %2, eventos que faltan: %3</translation>
    </message>
    <message>
        <source>The course record %1 cannot be written.</source>
        <translation>El registro del recorrido %1 no se puede escribir.</translation>
    </message>
    <message>
        <source>on the course</source>
        <translation>en el recorrido</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminado</translation>
    </message>
    <message>
        <source>did not finish (maximum time)</source>
        <translation>no terminó (tiempo máximo)</translation>
    </message>
    <message>
        <source>did not finish</source>
        <translation>no terminó</translation>
    </message>
    <message>
        <source>finish without a start</source>
        <translation>meta sin salida</translation>
    </message>
    <message>
        <source>clock not synchronised</source>
        <translation>reloj no sincronizado</translation>
    </message>
    <message>
        <source>error bound over the limit</source>
        <translation>error máx. por encima del límite</translation>
    </message>
    <message>
        <source>split</source>
        <translation>parcial</translation>
    </message>
</context>
<context>
    <name>kronvik::CsvExportDialog</name>
    <message>
        <source>Export CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>kronvik::FindBar</name>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <source>Continued from the start</source>
        <translation>Búsqueda reanudada desde el principio</translation>
    </message>
    <message>
        <source>Continued from the end</source>
        <translation>Búsqueda reanudada desde el final</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No se ha encontrado</translation>
    </message>
    <message>
        <source>Searching ..</source>
        <translation>Buscando…</translation>
    </message>
</context>
<context>
    <name>kronvik::HelpWindow</name>
    <message>
        <source>Kronvik Help</source>
        <translation>Ayuda de Kronvik</translation>
    </message>
</context>
<context>
    <name>kronvik::ProtocolWindow</name>
    <message>
        <source>Protocol</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Not edited</source>
        <translation>Sin modificar</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Posición del cursor</translation>
    </message>
    <message>
        <source>Loading ..</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Column %1, line %2</source>
        <translation>Columna %1, línea %2</translation>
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
        <translation>Registro:</translation>
    </message>
    <message>
        <source>Picture:   </source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>   or Color:</source>
        <translation>o color:</translation>
    </message>
    <message>
        <source>  Laps:</source>
        <translation>Vueltas:</translation>
    </message>
    <message>
        <source>  Timer: </source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Click for select picture</source>
        <translation>Haga clic para elegir una imagen</translation>
    </message>
    <message>
        <source>Black color - default picture</source>
        <translation>Negro – imagen predeterminada</translation>
    </message>
    <message>
        <source>Count hardware Laps; 0 - unlimited</source>
        <translation>Vueltas contadas por el hardware; 0 – sin límite</translation>
    </message>
    <message>
        <source>Transparent Window</source>
        <translation>Ventana transparente</translation>
    </message>
    <message>
        <source>Color: none, the picture is shown</source>
        <translation>Color: ninguno, se muestra la imagen</translation>
    </message>
    <message>
        <source>Color: red %1, green %2, blue %3</source>
        <translation>Color: rojo %1, verde %2, azul %3</translation>
    </message>
    <message>
        <source>Protocol file</source>
        <translation>Archivo de registro</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Vueltas</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>The countdown&apos;s time</source>
        <translation>El tiempo de la cuenta atrás</translation>
    </message>
</context>
<context>
    <name>kronvik::TimeDisplay</name>
    <message>
        <source>The time of the run</source>
        <translation>El tiempo de la carrera</translation>
    </message>
</context>
</TS>
