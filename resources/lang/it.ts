<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Tasti rapidi</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mappatura</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source> Tablet Driver</source>
        <translation> Driver tavoletta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>Driver tavoletta</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configurazione salvata</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>Impossibile salvare la configurazione</translation>
    </message>
    <message>
        <source>The settings of %1 have changes that are not saved.</source>
        <translation>Le impostazioni di %1 contengono modifiche non salvate.</translation>
    </message>
    <message>
        <source>Save them before switching to the other tablet?</source>
        <translation>Salvarle prima di passare all&apos;altra tavoletta?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>Copyright © 2019-2026 TALVO. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>TALVO Driver User Support</source>
        <translation>Supporto utenti driver TALVO</translation>
    </message>
    <message>
        <source>Please connect your tablet. </source>
        <translation>Collegare la tavoletta. </translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <source>Left Click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic centrale</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Doppio clic</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rotellina su</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rotellina giù</translation>
    </message>
    <message>
        <source>Monitor Switch</source>
        <translation>Cambia monitor</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Penna/Gomma</translation>
    </message>
    <message>
        <source>Appliction</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>TopSlide</source>
        <translation>Scorrimento verso l&apos;alto</translation>
    </message>
    <message>
        <source>BottomSlide</source>
        <translation>Scorrimento verso il basso</translation>
    </message>
    <message>
        <source>LeftSlide</source>
        <translation>Scorrimento verso sinistra</translation>
    </message>
    <message>
        <source>RightSlide</source>
        <translation>Scorrimento verso destra</translation>
    </message>
    <message>
        <source>TowFingersClick</source>
        <translation>Clic con due dita</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
</context>
<context>
    <name>TLActionSelector</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Tasto Windows</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Tasto Alt</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse (puntatore)</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic centrale</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rotella su</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rotella giù</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Doppio clic</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Screen Switch</source>
        <translation>Cambia schermo</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Penna/Gomma</translation>
    </message>
    <message>
        <source>Execute Application</source>
        <translation>Avvia applicazione</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Hot Key Selector</source>
        <translation>Selettore tasti</translation>
    </message>
</context>
<context>
    <name>TLDDCControlDlg</name>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>Scheda video/porta non supportata</translation>
    </message>
    <message>
        <source>Display color temperature</source>
        <translation>Temperatura colore dello schermo</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminanza</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura colore</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>Guadagno RGB</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>No I2C bus found (/dev/i2c-*): the i2c-dev kernel module is not loaded.</source>
        <translation>Nessun bus I2C trovato (/dev/i2c-*): il modulo del kernel i2c-dev non è caricato.</translation>
    </message>
    <message>
        <source>No permission to use the I2C buses (/dev/i2c-*).</source>
        <translation>Nessun permesso per usare i bus I2C (/dev/i2c-*).</translation>
    </message>
    <message>
        <source>No display with this EDID was found on the I2C buses.</source>
        <translation>Nessuno schermo con questo EDID trovato sui bus I2C.</translation>
    </message>
    <message>
        <source>Several displays send this EDID; none is adjusted.</source>
        <translation>Più schermi inviano questo EDID; nessuno viene regolato.</translation>
    </message>
    <message>
        <source>The DDC/CI library could not be loaded.</source>
        <translation>Impossibile caricare la libreria DDC/CI.</translation>
    </message>
    <message>
        <source>The display does not answer over DDC/CI (it may be switched off in the monitor&apos;s menu).</source>
        <translation>Lo schermo non risponde tramite DDC/CI (potrebbe essere disattivato nel menu del monitor).</translation>
    </message>
</context>
<context>
    <name>TLDiagnoseDlg</name>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Tablet emulator scripts (*.txt)</source>
        <translation>Script dell’emulatore di tavoletta (*.txt)</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Ghiera</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Tocco</translation>
    </message>
    <message>
        <source>Report rate</source>
        <translation>Frequenza dei report</translation>
    </message>
    <message>
        <source>Dropped reports</source>
        <translation>Report persi</translation>
    </message>
    <message>
        <source>Last report</source>
        <translation>Ultimo report</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi la registrazione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Reports recorded: %1</source>
        <translation>Report registrati: %1</translation>
    </message>
    <message>
        <source>%1 reports/s</source>
        <translation>%1 report/s</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Registrazione in %1</translation>
    </message>
    <message>
        <source>Reports recorded: %1, in %2</source>
        <translation>Report registrati: %1, in %2</translation>
    </message>
</context>
<context>
    <name>TLDialActionDlg</name>
    <message>
        <source>Dial</source>
        <translation>Ghiera</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>TLHotKeyPanel</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Quick preview using the &quot;Tab&quot; key</source>
        <translation>Anteprima rapida con il tasto &quot;Tab&quot;</translation>
    </message>
    <message>
        <source>Hard Key</source>
        <translation>Tasti fisici</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>Tasti a sfioramento</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Ghiera</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Tocco</translation>
    </message>
</context>
<context>
    <name>TLHotkeyPreview</name>
    <message>
        <source>Hard Key</source>
        <translation>Tasti fisici</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>Tasti a sfioramento</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Ghiera</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Tocco</translation>
    </message>
</context>
<context>
    <name>TLMappingPanel</name>
    <message>
        <source>Identify</source>
        <translation>Identifica</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <translation>Temperatura colore</translation>
    </message>
    <message>
        <source>Screen Area</source>
        <translation>Area dello schermo</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Part(pixel)</source>
        <translation>Parte (pixel)</translation>
    </message>
    <message>
        <source>Work Area</source>
        <translation>Area di lavoro</translation>
    </message>
    <message>
        <source>Full Work</source>
        <translation>Area intera</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>The tablet part keeps the shape of the screen part</source>
        <translation>La parte della tavoletta mantiene la forma della parte dello schermo</translation>
    </message>
    <message>
        <source>Part(%)</source>
        <translation>Parte (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
</context>
<context>
    <name>TLPenPanel</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Tasti rapidi</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Curva di pressione</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Morbido</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Duro</translation>
    </message>
    <message>
        <source>Relative Mode</source>
        <translation>Modalità relativa</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>Penna di sistema</translation>
    </message>
    <message>
        <source>Send the pen to the system as a tablet pen, so that programs that read the system&apos;s tablet devices get pressure and tilt. Off: the pen moves the mouse pointer, and only programs using the driver&apos;s tablet interface get pressure.</source>
        <translation>Invia la penna al sistema come penna da tavoletta, così i programmi che leggono le tavolette del sistema ricevono pressione e inclinazione. Disattivato: la penna muove il puntatore del mouse e solo i programmi che usano l&apos;interfaccia tavoletta del driver ricevono la pressione.</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Down Button</source>
        <translation>Tasto inferiore</translation>
    </message>
    <message>
        <source>Up Button</source>
        <translation>Tasto superiore</translation>
    </message>
</context>
<context>
    <name>TLPreseteSelector</name>
    <message>
        <source>Application Hotkey Presets</source>
        <translation>Preimpostazioni per applicazione</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>Applicazioni scelte</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Applicazioni in esecuzione</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
</context>
<context>
    <name>TLScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
</context>
<context>
    <name>TLSelectorButton</name>
    <message>
        <source>Application Hotkey Preset</source>
        <translation>Preimpostazione per applicazione</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Tutte le applicazioni</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Modifica preimpostazioni</translation>
    </message>
</context>
<context>
    <name>TLSystemConfigureDlg</name>
    <message>
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Show Hot Key Message</source>
        <translation>Mostra messaggi dei tasti rapidi</translation>
    </message>
    <message>
        <source>Device follows the system screen Orientation</source>
        <translation>Il dispositivo segue l&apos;orientamento dello schermo di sistema</translation>
    </message>
    <message>
        <source>Show Hot Key Layout</source>
        <translation>Mostra disposizione dei tasti</translation>
    </message>
    <message>
        <source>Disable Pen Tilt</source>
        <translation>Disattiva inclinazione della penna</translation>
    </message>
    <message>
        <source>Disable Pen Pressure</source>
        <translation>Disattiva pressione della penna</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Impostazioni software</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia di sicurezza</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Esporta impostazioni</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importa impostazioni</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Ripristina impostazioni</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>Impossibile salvare la configurazione</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>Esportazione delle impostazioni completata</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>Nessuna impostazione esportata, salvale prima</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>Esportazione delle impostazioni interrotta</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>Importazione delle impostazioni completata</translation>
    </message>
    <message>
        <source>Invalid package file</source>
        <translation>File di pacchetto non valido</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>Importazione delle impostazioni interrotta</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>Tutte le impostazioni verranno ripristinate ai valori predefiniti. Continuare?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <source>close</source>
        <translation>chiudi</translation>
    </message>
    <message>
        <source>set</source>
        <translation>impostazioni</translation>
    </message>
    <message>
        <source>min</source>
        <translation>riduci</translation>
    </message>
    <message>
        <source>max</source>
        <translation>ingrandisci</translation>
    </message>
</context>
</TS>
