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
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>Nothing is here yet.</translation>
    </message>
</context>
<context>
    <name>TLSystemConfigureDlg</name>
    <message>
        <source>Simplified Chinese</source>
        <translation>Simplified Chinese</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditional Chinese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Show Hot Key Message</source>
        <translation>Show Hot Key Message</translation>
    </message>
    <message>
        <source>Device follows the system screen Orientation</source>
        <translation>Device follows the system screen Orientation</translation>
    </message>
    <message>
        <source>Show Hot Key Layout</source>
        <translation>Show Hot Key Layout</translation>
    </message>
    <message>
        <source>Disable Pen Tilt</source>
        <translation>Disable Pen Tilt</translation>
    </message>
    <message>
        <source>Disable Pen Pressure</source>
        <translation>Disable Pen Pressure</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Software Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Export Settings</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Import Settings</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Reset Settings</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>Failed to save the configuration</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>Settings export completed</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>No Settings are exported, please save them first</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>Settings export abort</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>Settings import completed</translation>
    </message>
    <message>
        <source>Invalid package file</source>
        <translation>Invalid package file</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>Settings import abort</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>This will reset all Settings to default, are you sure?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
</TS>
