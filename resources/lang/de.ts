<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source> Tablet Driver</source>
        <translation> Tablett-Treiber</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>Tablett-Treiber</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Konfiguration gespeichert</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>Konfiguration konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>Copyright © 2019-2026 TALVO. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>TALVO Driver User Support</source>
        <translation>TALVO Treiber-Benutzersupport</translation>
    </message>
    <message>
        <source>Please connect your tablet. </source>
        <translation>Bitte schließen Sie Ihr Tablett an. </translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Mausrad nach oben</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Mausrad nach unten</translation>
    </message>
    <message>
        <source>Monitor Switch</source>
        <translation>Monitor wechseln</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Stift/Radierer</translation>
    </message>
    <message>
        <source>Appliction</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>TopSlide</source>
        <translation>Nach oben wischen</translation>
    </message>
    <message>
        <source>BottomSlide</source>
        <translation>Nach unten wischen</translation>
    </message>
    <message>
        <source>LeftSlide</source>
        <translation>Nach links wischen</translation>
    </message>
    <message>
        <source>RightSlide</source>
        <translation>Nach rechts wischen</translation>
    </message>
    <message>
        <source>TowFingersClick</source>
        <translation>Zwei-Finger-Klick</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>Hier gibt es noch nichts.</translation>
    </message>
</context>
<context>
    <name>TLSystemConfigureDlg</name>
    <message>
        <source>Simplified Chinese</source>
        <translation>Vereinfachtes Chinesisch</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditionelles Chinesisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Show Hot Key Message</source>
        <translation>Tastenkürzel-Meldungen anzeigen</translation>
    </message>
    <message>
        <source>Device follows the system screen Orientation</source>
        <translation>Gerät folgt der Bildschirmausrichtung des Systems</translation>
    </message>
    <message>
        <source>Show Hot Key Layout</source>
        <translation>Tastenbelegung anzeigen</translation>
    </message>
    <message>
        <source>Disable Pen Tilt</source>
        <translation>Stiftneigung deaktivieren</translation>
    </message>
    <message>
        <source>Disable Pen Pressure</source>
        <translation>Stiftdruck deaktivieren</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Software-Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Fehlerdiagnose</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>Konfiguration konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>Export der Einstellungen abgeschlossen</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>Es wurden keine Einstellungen exportiert, bitte speichern Sie sie zuerst</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>Export der Einstellungen abgebrochen</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>Import der Einstellungen abgeschlossen</translation>
    </message>
    <message>
        <source>Invalid package file</source>
        <translation>Ungültige Paketdatei</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>Import der Einstellungen abgebrochen</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>Alle Einstellungen werden auf die Standardwerte zurückgesetzt. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <source>set</source>
        <translation>einstellen</translation>
    </message>
    <message>
        <source>min</source>
        <translation>minimieren</translation>
    </message>
    <message>
        <source>max</source>
        <translation>maximieren</translation>
    </message>
</context>
</TS>
