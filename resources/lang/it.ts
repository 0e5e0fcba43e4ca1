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
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>Non c&apos;è ancora niente qui.</translation>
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
</TS>
