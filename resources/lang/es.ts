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
    <name>TLActionSelector</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Tecla Windows</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Tecla Alt</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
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
        <source>Wheel Up</source>
        <translation>Rueda arriba</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rueda abajo</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Doble clic</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Screen Switch</source>
        <translation>Cambiar pantalla</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Lápiz/Borrador</translation>
    </message>
    <message>
        <source>Execute Application</source>
        <translation>Ejecutar aplicación</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Hot Key Selector</source>
        <translation>Selector de teclas</translation>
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
    <name>TLDiagnoseDlg</name>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Tablet emulator scripts (*.txt)</source>
        <translation>Scripts del emulador de tableta (*.txt)</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Táctil</translation>
    </message>
    <message>
        <source>Report rate</source>
        <translation>Frecuencia de informes</translation>
    </message>
    <message>
        <source>Dropped reports</source>
        <translation>Informes perdidos</translation>
    </message>
    <message>
        <source>Last report</source>
        <translation>Último informe</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener la grabación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Reports recorded: %1</source>
        <translation>Informes grabados: %1</translation>
    </message>
    <message>
        <source>%1 reports/s</source>
        <translation>%1 informes/s</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Grabando en %1</translation>
    </message>
    <message>
        <source>Reports recorded: %1, in %2</source>
        <translation>Informes grabados: %1, en %2</translation>
    </message>
</context>
<context>
    <name>TLDialActionDlg</name>
    <message>
        <source>Dial</source>
        <translation>Ruleta</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TLHotKeyPanel</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Quick preview using the &quot;Tab&quot; key</source>
        <translation>Vista rápida con la tecla &quot;Tab&quot;</translation>
    </message>
    <message>
        <source>Hard Key</source>
        <translation>Teclas físicas</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>Teclas táctiles</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Táctil</translation>
    </message>
</context>
<context>
    <name>TLHotkeyPreview</name>
    <message>
        <source>Hard Key</source>
        <translation>Teclas físicas</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>Teclas táctiles</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Táctil</translation>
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
    <name>TLPenPanel</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Teclas de acceso</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Curva de presión</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Duro</translation>
    </message>
    <message>
        <source>Relative Mode</source>
        <translation>Modo relativo</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>Lápiz del sistema</translation>
    </message>
    <message>
        <source>Send the pen to the system as a tablet pen, so that programs that read the system&apos;s tablet devices get pressure and tilt. Off: the pen moves the mouse pointer, and only programs using the driver&apos;s tablet interface get pressure.</source>
        <translation>Envía el lápiz al sistema como lápiz de tableta, para que los programas que leen las tabletas del sistema reciban presión e inclinación. Desactivado: el lápiz mueve el puntero del ratón y solo los programas que usan la interfaz de tableta del controlador reciben presión.</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Down Button</source>
        <translation>Botón inferior</translation>
    </message>
    <message>
        <source>Up Button</source>
        <translation>Botón superior</translation>
    </message>
</context>
<context>
    <name>TLPreseteSelector</name>
    <message>
        <source>Application Hotkey Presets</source>
        <translation>Ajustes por aplicación</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>Aplicaciones elegidas</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Aplicaciones en ejecución</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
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
    <name>TLSelectorButton</name>
    <message>
        <source>Application Hotkey Preset</source>
        <translation>Ajuste por aplicación</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Todas las aplicaciones</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Editar ajustes</translation>
    </message>
</context>
<context>
    <name>TLSystemConfigureDlg</name>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Show Hot Key Message</source>
        <translation>Mostrar mensajes de teclas rápidas</translation>
    </message>
    <message>
        <source>Device follows the system screen Orientation</source>
        <translation>El dispositivo sigue la orientación de pantalla del sistema</translation>
    </message>
    <message>
        <source>Show Hot Key Layout</source>
        <translation>Mostrar disposición de teclas</translation>
    </message>
    <message>
        <source>Disable Pen Tilt</source>
        <translation>Desactivar inclinación del lápiz</translation>
    </message>
    <message>
        <source>Disable Pen Pressure</source>
        <translation>Desactivar presión del lápiz</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Configuración del software</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Restablecer configuración</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>No se pudo guardar la configuración</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>Exportación de la configuración completada</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>No se exportó ninguna configuración; guárdela primero</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>Exportación de la configuración cancelada</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>Importación de la configuración completada</translation>
    </message>
    <message>
        <source>Invalid package file</source>
        <translation>Archivo de paquete no válido</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>Importación de la configuración cancelada</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>Se restablecerá toda la configuración a los valores predeterminados. ¿Está seguro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
