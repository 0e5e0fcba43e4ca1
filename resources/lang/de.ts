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
    <message>
        <source>The settings of %1 have changes that are not saved.</source>
        <translation>Die Einstellungen von %1 enthalten nicht gespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save them before switching to the other tablet?</source>
        <translation>Vor dem Wechsel zum anderen Tablett speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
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
    <name>TLDDCControlDlg</name>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>Grafikadapter/Anschluss wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Display color temperature</source>
        <translation>Farbtemperatur des Bildschirms</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>RGB-Verstärkung</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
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
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>No I2C bus found (/dev/i2c-*): the i2c-dev kernel module is not loaded.</source>
        <translation>Kein I2C-Bus gefunden (/dev/i2c-*): Das Kernelmodul i2c-dev ist nicht geladen.</translation>
    </message>
    <message>
        <source>No permission to use the I2C buses (/dev/i2c-*).</source>
        <translation>Keine Berechtigung für die I2C-Busse (/dev/i2c-*).</translation>
    </message>
    <message>
        <source>No display with this EDID was found on the I2C buses.</source>
        <translation>Auf den I2C-Bussen wurde kein Bildschirm mit dieser EDID gefunden.</translation>
    </message>
    <message>
        <source>Several displays send this EDID; none is adjusted.</source>
        <translation>Mehrere Bildschirme senden diese EDID; keiner wird eingestellt.</translation>
    </message>
    <message>
        <source>The DDC/CI library could not be loaded.</source>
        <translation>Die DDC/CI-Bibliothek konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The display does not answer over DDC/CI (it may be switched off in the monitor&apos;s menu).</source>
        <translation>Der Bildschirm antwortet nicht über DDC/CI (eventuell im Menü des Monitors abgeschaltet).</translation>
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
    <name>TLMappingPanel</name>
    <message>
        <source>Identify</source>
        <translation>Identifizieren</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Screen Area</source>
        <translation>Bildschirmbereich</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Part(pixel)</source>
        <translation>Teil (Pixel)</translation>
    </message>
    <message>
        <source>Work Area</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Full Work</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Seitenverh.</translation>
    </message>
    <message>
        <source>The tablet part keeps the shape of the screen part</source>
        <translation>Der Tablettbereich behält die Form des Bildschirmbereichs</translation>
    </message>
    <message>
        <source>Part(%)</source>
        <translation>Teil (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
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
    <name>TLScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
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
