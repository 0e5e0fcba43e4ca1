<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/MainWindow.cpp" line="227"/>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="227"/>
        <source>Hot Key</source>
        <translation>Tasti rapidi</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="228"/>
        <source>Mapping</source>
        <translation>Mappatura</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="228"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="229"/>
        <source> Tablet Driver</source>
        <translation> Driver tavoletta</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="233"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="234"/>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="235"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="242"/>
        <source>Show Window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="243"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="246"/>
        <source>Tablet Driver</source>
        <translation>Driver tavoletta</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="505"/>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="536"/>
        <source>Configuration saved</source>
        <translation>Configurazione salvata</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="538"/>
        <source>Failed to save the configuration</source>
        <translation>Impossibile salvare la configurazione</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="70"/>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="71"/>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="72"/>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>Copyright © 2019-2026 TALVO. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="74"/>
        <source>TALVO Driver User Support</source>
        <translation>Supporto utenti driver TALVO</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="75"/>
        <source>Please connect your tablet. </source>
        <translation>Collegare la tavoletta. </translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <location filename="../../config/TLAction.cpp" line="63"/>
        <source>Left Click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="65"/>
        <source>Middle Click</source>
        <translation>Clic centrale</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="67"/>
        <source>Right Click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="69"/>
        <source>Double Click</source>
        <translation>Doppio clic</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="71"/>
        <location filename="../../config/TLAction.cpp" line="75"/>
        <source>Wheel Up</source>
        <translation>Rotellina su</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="73"/>
        <location filename="../../config/TLAction.cpp" line="77"/>
        <source>Wheel Down</source>
        <translation>Rotellina giù</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="84"/>
        <source>Monitor Switch</source>
        <translation>Cambia monitor</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="86"/>
        <source>Pen/Eraser</source>
        <translation>Penna/Gomma</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="91"/>
        <source>Appliction</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="109"/>
        <source>TopSlide</source>
        <translation>Scorrimento verso l&apos;alto</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="111"/>
        <source>BottomSlide</source>
        <translation>Scorrimento verso il basso</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="113"/>
        <source>LeftSlide</source>
        <translation>Scorrimento verso sinistra</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="115"/>
        <source>RightSlide</source>
        <translation>Scorrimento verso destra</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="117"/>
        <source>TowFingersClick</source>
        <translation>Clic con due dita</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <location filename="../../core/TLActionExecutor.cpp" line="155"/>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <location filename="../../core/TLActionExecutor.cpp" line="155"/>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <location filename="../../ui/TLPanel.cpp" line="38"/>
        <source>Nothing is here yet.</source>
        <translation>Non c&apos;è ancora niente qui.</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>close</source>
        <translation>chiudi</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>set</source>
        <translation>impostazioni</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>min</source>
        <translation>riduci</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>max</source>
        <translation>ingrandisci</translation>
    </message>
</context>
</TS>
