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
    <name>TLDiagnoseDlg</name>
    <message>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>Tablet emulator scripts (*.txt)</source>
        <translation>Tablett-Emulator-Skripte (*.txt)</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Fehlerdiagnose</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Drehrad</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touchfeld</translation>
    </message>
    <message>
        <source>Report rate</source>
        <translation>Berichtsrate</translation>
    </message>
    <message>
        <source>Dropped reports</source>
        <translation>Verlorene Berichte</translation>
    </message>
    <message>
        <source>Last report</source>
        <translation>Letzter Bericht</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Reports recorded: %1</source>
        <translation>Aufgezeichnete Berichte: %1</translation>
    </message>
    <message>
        <source>%1 reports/s</source>
        <translation>%1 Berichte/s</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Aufzeichnung nach %1</translation>
    </message>
    <message>
        <source>Reports recorded: %1, in %2</source>
        <translation>Aufgezeichnete Berichte: %1, in %2</translation>
    </message>
</context>
<context>
    <name>TLHotKeyPanel</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Quick preview using the &quot;Tab&quot; key</source>
        <translation>Schnellansicht mit der Taste „Tab“</translation>
    </message>
    <message>
        <source>Hard Key</source>
        <translation>Expresstasten</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>Softtasten</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Drehrad</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touchfeld</translation>
    </message>
</context>
<context>
    <name>TLHotkeyPreview</name>
    <message>
        <source>Hard Key</source>
        <translation>Expresstasten</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>Softtasten</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Drehrad</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touchfeld</translation>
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
<context>
    <name>TLActionSelector</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Windows-Taste</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt-Taste</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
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
        <source>Wheel Up</source>
        <translation>Rad nach oben</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rad nach unten</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Screen Switch</source>
        <translation>Bildschirm wechseln</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Stift/Radierer</translation>
    </message>
    <message>
        <source>Execute Application</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Hot Key Selector</source>
        <translation>Tastenbelegung wählen</translation>
    </message>
</context>
<context>
    <name>TLDialActionDlg</name>
    <message>
        <source>Dial</source>
        <translation>Drehrad</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>TLPenPanel</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Druckkurve</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Relative Mode</source>
        <translation>Relativmodus</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>Systemstift</translation>
    </message>
    <message>
        <source>Send the pen to the system as a tablet pen, so that programs that read the system&apos;s tablet devices get pressure and tilt. Off: the pen moves the mouse pointer, and only programs using the driver&apos;s tablet interface get pressure.</source>
        <translation>Gibt den Stift als Tablett-Stift an das System, damit Programme, die die Tablett-Geräte des Systems lesen, Druck und Neigung erhalten. Aus: Der Stift bewegt den Mauszeiger, und nur Programme mit der Tablett-Schnittstelle des Treibers erhalten Druck.</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Down Button</source>
        <translation>Untere Taste</translation>
    </message>
    <message>
        <source>Up Button</source>
        <translation>Obere Taste</translation>
    </message>
</context>
<context>
    <name>TLPreseteSelector</name>
    <message>
        <source>Application Hotkey Presets</source>
        <translation>Programmvorgaben</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>Gewählte Programme</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Laufende Programme</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Programm</translation>
    </message>
</context>
<context>
    <name>TLSelectorButton</name>
    <message>
        <source>Application Hotkey Preset</source>
        <translation>Programmvorgabe</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Alle Programme</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Vorgaben bearbeiten</translation>
    </message>
</context>
</TS>
