<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Teclas de acceso rápido</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source> Tablet Driver</source>
        <translation> Controlador de tableta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>Controlador de tableta</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuración guardada</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>No se pudo guardar la configuración</translation>
    </message>
    <message>
        <source>The settings of %1 have changes that are not saved.</source>
        <translation>La configuración de %1 tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save them before switching to the other tablet?</source>
        <translation>¿Guardarlos antes de cambiar a la otra tableta?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>Copyright © 2019-2026 TALVO. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>TALVO Driver User Support</source>
        <translation>Soporte al usuario del controlador TALVO</translation>
    </message>
    <message>
        <source>Please connect your tablet. </source>
        <translation>Conecte su tableta. </translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <source>Left Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Doble clic</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rueda hacia arriba</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rueda hacia abajo</translation>
    </message>
    <message>
        <source>Monitor Switch</source>
        <translation>Cambiar de monitor</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Lápiz/Borrador</translation>
    </message>
    <message>
        <source>Appliction</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>TopSlide</source>
        <translation>Deslizar hacia arriba</translation>
    </message>
    <message>
        <source>BottomSlide</source>
        <translation>Deslizar hacia abajo</translation>
    </message>
    <message>
        <source>LeftSlide</source>
        <translation>Deslizar hacia la izquierda</translation>
    </message>
    <message>
        <source>RightSlide</source>
        <translation>Deslizar hacia la derecha</translation>
    </message>
    <message>
        <source>TowFingersClick</source>
        <translation>Clic con dos dedos</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
</context>
<context>
    <name>TLMappingPanel</name>
    <message>
        <source>Identify</source>
        <translation>Identificar</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>Screen Area</source>
        <translation>Área de pantalla</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Part(pixel)</source>
        <translation>Parte (píxeles)</translation>
    </message>
    <message>
        <source>Work Area</source>
        <translation>Área de trabajo</translation>
    </message>
    <message>
        <source>Full Work</source>
        <translation>Área completa</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>The tablet part keeps the shape of the screen part</source>
        <translation>La parte de la tableta mantiene la forma de la parte de la pantalla</translation>
    </message>
    <message>
        <source>Part(%)</source>
        <translation>Parte (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>Aquí todavía no hay nada.</translation>
    </message>
</context>
<context>
    <name>TLScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>set</source>
        <translation>ajustes</translation>
    </message>
    <message>
        <source>min</source>
        <translation>minimizar</translation>
    </message>
    <message>
        <source>max</source>
        <translation>maximizar</translation>
    </message>
</context>
</TS>
