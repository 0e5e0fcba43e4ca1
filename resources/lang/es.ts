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
    <name>TLDDCControlDlg</name>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>Adaptador de pantalla/ranura no compatible</translation>
    </message>
    <message>
        <source>Display color temperature</source>
        <translation>Temperatura de color de la pantalla</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>Ganancia RGB</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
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
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>No I2C bus found (/dev/i2c-*): the i2c-dev kernel module is not loaded.</source>
        <translation>No se encontró ningún bus I2C (/dev/i2c-*): el módulo del kernel i2c-dev no está cargado.</translation>
    </message>
    <message>
        <source>No permission to use the I2C buses (/dev/i2c-*).</source>
        <translation>Sin permiso para usar los buses I2C (/dev/i2c-*).</translation>
    </message>
    <message>
        <source>No display with this EDID was found on the I2C buses.</source>
        <translation>No se encontró ninguna pantalla con este EDID en los buses I2C.</translation>
    </message>
    <message>
        <source>Several displays send this EDID; none is adjusted.</source>
        <translation>Varias pantallas envían este EDID; no se ajusta ninguna.</translation>
    </message>
    <message>
        <source>The DDC/CI library could not be loaded.</source>
        <translation>No se pudo cargar la biblioteca DDC/CI.</translation>
    </message>
    <message>
        <source>The display does not answer over DDC/CI (it may be switched off in the monitor&apos;s menu).</source>
        <translation>La pantalla no responde por DDC/CI (puede estar desactivado en el menú del monitor).</translation>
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
