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
</TS>
