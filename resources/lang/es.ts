<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/MainWindow.cpp" line="227"/>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="227"/>
        <source>Hot Key</source>
        <translation>Teclas de acceso rápido</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="228"/>
        <source>Mapping</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="228"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="229"/>
        <source> Tablet Driver</source>
        <translation> Controlador de tableta</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="233"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="234"/>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="235"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="242"/>
        <source>Show Window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="243"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="246"/>
        <source>Tablet Driver</source>
        <translation>Controlador de tableta</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="505"/>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="536"/>
        <source>Configuration saved</source>
        <translation>Configuración guardada</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="538"/>
        <source>Failed to save the configuration</source>
        <translation>No se pudo guardar la configuración</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="70"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="71"/>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="72"/>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>Copyright © 2019-2026 TALVO. Todos los derechos reservados.</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="74"/>
        <source>TALVO Driver User Support</source>
        <translation>Soporte al usuario del controlador TALVO</translation>
    </message>
    <message>
        <location filename="../../ui/TLAboutPanel.cpp" line="75"/>
        <source>Please connect your tablet. </source>
        <translation>Conecte su tableta. </translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <location filename="../../config/TLAction.cpp" line="63"/>
        <source>Left Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="65"/>
        <source>Middle Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="67"/>
        <source>Right Click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="69"/>
        <source>Double Click</source>
        <translation>Doble clic</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="71"/>
        <location filename="../../config/TLAction.cpp" line="75"/>
        <source>Wheel Up</source>
        <translation>Rueda hacia arriba</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="73"/>
        <location filename="../../config/TLAction.cpp" line="77"/>
        <source>Wheel Down</source>
        <translation>Rueda hacia abajo</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="84"/>
        <source>Monitor Switch</source>
        <translation>Cambiar de monitor</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="86"/>
        <source>Pen/Eraser</source>
        <translation>Lápiz/Borrador</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="91"/>
        <source>Appliction</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="109"/>
        <source>TopSlide</source>
        <translation>Deslizar hacia arriba</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="111"/>
        <source>BottomSlide</source>
        <translation>Deslizar hacia abajo</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="113"/>
        <source>LeftSlide</source>
        <translation>Deslizar hacia la izquierda</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="115"/>
        <source>RightSlide</source>
        <translation>Deslizar hacia la derecha</translation>
    </message>
    <message>
        <location filename="../../config/TLAction.cpp" line="117"/>
        <source>TowFingersClick</source>
        <translation>Clic con dos dedos</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <location filename="../../core/TLActionExecutor.cpp" line="155"/>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <location filename="../../core/TLActionExecutor.cpp" line="155"/>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <location filename="../../ui/TLPanel.cpp" line="38"/>
        <source>Nothing is here yet.</source>
        <translation>Aquí todavía no hay nada.</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>set</source>
        <translation>ajustes</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>min</source>
        <translation>minimizar</translation>
    </message>
    <message>
        <location filename="../../ui/TLTitleBar.cpp" line="40"/>
        <source>max</source>
        <translation>maximizar</translation>
    </message>
</context>
</TS>
