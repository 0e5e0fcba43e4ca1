<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Hot Key</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mapping</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source> Tablet Driver</source>
        <translation> Tablet Driver</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Show Window</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>Tablet Driver</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuration saved</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>Failed to save the configuration</translation>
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
        <translation>Company</translation>
    </message>
    <message>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>Copyright © 2019-2026 TALVO. All rights reserved.</translation>
    </message>
    <message>
        <source>TALVO Driver User Support</source>
        <translation>TALVO Driver User Support</translation>
    </message>
    <message>
        <source>Please connect your tablet. </source>
        <translation>Please connect your tablet. </translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Middle Click</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Double Click</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Wheel Up</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Wheel Down</translation>
    </message>
    <message>
        <source>Monitor Switch</source>
        <translation>Monitor Switch</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Pen/Eraser</translation>
    </message>
    <message>
        <source>Appliction</source>
        <translation>Appliction</translation>
    </message>
    <message>
        <source>TopSlide</source>
        <translation>TopSlide</translation>
    </message>
    <message>
        <source>BottomSlide</source>
        <translation>BottomSlide</translation>
    </message>
    <message>
        <source>LeftSlide</source>
        <translation>LeftSlide</translation>
    </message>
    <message>
        <source>RightSlide</source>
        <translation>RightSlide</translation>
    </message>
    <message>
        <source>TowFingersClick</source>
        <translation>TowFingersClick</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
</context>
<context>
    <name>TLDiagnoseDlg</name>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Tablet emulator scripts (*.txt)</source>
        <translation>Tablet emulator scripts (*.txt)</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Device Infomation</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>Report rate</source>
        <translation>Report rate</translation>
    </message>
    <message>
        <source>Dropped reports</source>
        <translation>Dropped reports</translation>
    </message>
    <message>
        <source>Last report</source>
        <translation>Last report</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Reports recorded: %1</source>
        <translation>Reports recorded: %1</translation>
    </message>
    <message>
        <source>%1 reports/s</source>
        <translation>%1 reports/s</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Recording to %1</translation>
    </message>
    <message>
        <source>Reports recorded: %1, in %2</source>
        <translation>Reports recorded: %1, in %2</translation>
    </message>
</context>
<context>
    <name>TLHotKeyPanel</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Quick preview using the &quot;Tab&quot; key</source>
        <translation>Quick preview using the &quot;Tab&quot; key</translation>
    </message>
    <message>
        <source>Hard Key</source>
        <translation>Hard Key</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>Soft Key</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touch</translation>
    </message>
</context>
<context>
    <name>TLHotkeyPreview</name>
    <message>
        <source>Hard Key</source>
        <translation>Hard Key</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>Soft Key</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touch</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>Nothing is here yet.</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <source>close</source>
        <translation>close</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
</context>
<context>
    <name>TLActionSelector</name>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Win</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Middle Click</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Wheel Up</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Wheel Down</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Double Click</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Screen Switch</source>
        <translation>Screen Switch</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Pen/Eraser</translation>
    </message>
    <message>
        <source>Execute Application</source>
        <translation>Execute Application</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hot Key Selector</source>
        <translation>Hot Key Selector</translation>
    </message>
</context>
<context>
    <name>TLDialActionDlg</name>
    <message>
        <source>Dial</source>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TLPenPanel</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Hot Key</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Pressure Curve</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Relative Mode</source>
        <translation>Relative Mode</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>Windows Ink</translation>
    </message>
    <message>
        <source>Send the pen to the system as a tablet pen, so that programs that read the system&apos;s tablet devices get pressure and tilt. Off: the pen moves the mouse pointer, and only programs using the driver&apos;s tablet interface get pressure.</source>
        <translation>Send the pen to the system as a tablet pen, so that programs that read the system&apos;s tablet devices get pressure and tilt. Off: the pen moves the mouse pointer, and only programs using the driver&apos;s tablet interface get pressure.</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>Move Speed</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Down Button</source>
        <translation>Down Button</translation>
    </message>
    <message>
        <source>Up Button</source>
        <translation>Up Button</translation>
    </message>
</context>
<context>
    <name>TLPreseteSelector</name>
    <message>
        <source>Application Hotkey Presets</source>
        <translation>Application Hotkey Presets</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>Specify applications</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Running applications</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
</context>
<context>
    <name>TLSelectorButton</name>
    <message>
        <source>Application Hotkey Preset</source>
        <translation>Application Hotkey Preset</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>All Applications</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Edit Options...</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Edit Options</translation>
    </message>
</context>
</TS>
