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
</TS>
