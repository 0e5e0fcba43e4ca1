<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/MainWindow.cpp" line="227"/>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="227"/>
        <source>Hot Key</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="228"/>
        <source>Mapping</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="228"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="229"/>
        <source> Tablet Driver</source>
        <translation> Tablett-Treiber</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="233"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="234"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="235"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="242"/>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="243"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="246"/>
        <source>Tablet Driver</source>
        <translation>Tablett-Treiber</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="505"/>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="536"/>
        <source>Configuration saved</source>
        <translation>Konfiguration gespeichert</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="538"/>
        <source>Failed to save the configuration</source>
        <translation>Konfiguration konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="70"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="71"/>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="72"/>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>Copyright © 2019-2026 TALVO. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="74"/>
        <source>TALVO Driver User Support</source>
        <translation>TALVO Treiber-Benutzersupport</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="75"/>
        <source>Please connect your tablet. </source>
        <translation>Bitte schließen Sie Ihr Tablett an. </translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <location filename="../../config/TLAction.cpp" line="63"/>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="65"/>
        <source>Middle Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="67"/>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="69"/>
        <source>Double Click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="71"/>
        <location filename="../../config/TLAction.cpp" line="75"/>
        <source>Wheel Up</source>
        <translation>Mausrad nach oben</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="73"/>
        <location filename="../../config/TLAction.cpp" line="77"/>
        <source>Wheel Down</source>
        <translation>Mausrad nach unten</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="84"/>
        <source>Monitor Switch</source>
        <translation>Monitor wechseln</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="86"/>
        <source>Pen/Eraser</source>
        <translation>Stift/Radierer</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="91"/>
        <source>Appliction</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="109"/>
        <source>TopSlide</source>
        <translation>Nach oben wischen</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="111"/>
        <source>BottomSlide</source>
        <translation>Nach unten wischen</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="113"/>
        <source>LeftSlide</source>
        <translation>Nach links wischen</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="115"/>
        <source>RightSlide</source>
        <translation>Nach rechts wischen</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="117"/>
        <source>TowFingersClick</source>
        <translation>Zwei-Finger-Klick</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <location filename="../../core/TLActionExecutor.cpp" line="155"/>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <location filename="../../core/TLActionExecutor.cpp" line="155"/>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <location filename="../../ui/TLPanel.cpp" line="38"/>
        <source>Nothing is here yet.</source>
        <translation>Hier gibt es noch nichts.</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>set</source>
        <translation>einstellen</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>min</source>
        <translation>minimieren</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>max</source>
        <translation>maximieren</translation>
    </message>
</context>
</TS>
