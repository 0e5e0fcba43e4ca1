<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/MainWindow.cpp" line="227"/>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="227"/>
        <source>Hot Key</source>
        <translation>Hot Key</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="228"/>
        <source>Mapping</source>
        <translation>Mapping</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="228"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="229"/>
        <source> Tablet Driver</source>
        <translation> Tablet Driver</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="233"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="234"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="235"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="242"/>
        <source>Show Window</source>
        <translation>Show Window</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="243"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="246"/>
        <source>Tablet Driver</source>
        <translation>Tablet Driver</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="505"/>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="536"/>
        <source>Configuration saved</source>
        <translation>Configuration saved</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="538"/>
        <source>Failed to save the configuration</source>
        <translation>Failed to save the configuration</translation>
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
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="72"/>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>Copyright © 2019-2026 TALVO. All rights reserved.</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="74"/>
        <source>TALVO Driver User Support</source>
        <translation>TALVO Driver User Support</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="75"/>
        <source>Please connect your tablet. </source>
        <translation>Please connect your tablet. </translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <location filename="../../config/TLAction.cpp" line="63"/>
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="65"/>
        <source>Middle Click</source>
        <translation>Middle Click</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="67"/>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="69"/>
        <source>Double Click</source>
        <translation>Double Click</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="71"/>
        <location filename="../../config/TLAction.cpp" line="75"/>
        <source>Wheel Up</source>
        <translation>Wheel Up</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="73"/>
        <location filename="../../config/TLAction.cpp" line="77"/>
        <source>Wheel Down</source>
        <translation>Wheel Down</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="84"/>
        <source>Monitor Switch</source>
        <translation>Monitor Switch</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="86"/>
        <source>Pen/Eraser</source>
        <translation>Pen/Eraser</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="91"/>
        <source>Appliction</source>
        <translation>Appliction</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="109"/>
        <source>TopSlide</source>
        <translation>TopSlide</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="111"/>
        <source>BottomSlide</source>
        <translation>BottomSlide</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="113"/>
        <source>LeftSlide</source>
        <translation>LeftSlide</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="115"/>
        <source>RightSlide</source>
        <translation>RightSlide</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="117"/>
        <source>TowFingersClick</source>
        <translation>TowFingersClick</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <location filename="../../core/TLActionExecutor.cpp" line="155"/>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <location filename="../../core/TLActionExecutor.cpp" line="155"/>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <location filename="../../ui/TLPanel.cpp" line="38"/>
        <source>Nothing is here yet.</source>
        <translation>Nothing is here yet.</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>close</source>
        <translation>close</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>max</source>
        <translation>max</translation>
    </message>
</context>
</TS>
