<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Привязка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source> Tablet Driver</source>
        <translation> драйвер планшета</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>Драйвер планшета</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Настройки сохранены</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>Не удалось сохранить настройки</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>© 2019-2026 TALVO. Все права защищены.</translation>
    </message>
    <message>
        <source>TALVO Driver User Support</source>
        <translation>Поддержка пользователей драйвера TALVO</translation>
    </message>
    <message>
        <source>Please connect your tablet. </source>
        <translation>Подключите планшет. </translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <source>Left Click</source>
        <translation>Щелчок левой кнопкой</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Щелчок средней кнопкой</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Щелчок правой кнопкой</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Двойной щелчок</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Колесо вниз</translation>
    </message>
    <message>
        <source>Monitor Switch</source>
        <translation>Переключение монитора</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Перо/Ластик</translation>
    </message>
    <message>
        <source>Appliction</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>TopSlide</source>
        <translation>Провести вверх</translation>
    </message>
    <message>
        <source>BottomSlide</source>
        <translation>Провести вниз</translation>
    </message>
    <message>
        <source>LeftSlide</source>
        <translation>Провести влево</translation>
    </message>
    <message>
        <source>RightSlide</source>
        <translation>Провести вправо</translation>
    </message>
    <message>
        <source>TowFingersClick</source>
        <translation>Щелчок двумя пальцами</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
</context>
<context>
    <name>TLDDCControlDlg</name>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>Видеоадаптер/разъём не поддерживается</translation>
    </message>
    <message>
        <source>Display color temperature</source>
        <translation>Цветовая температура дисплея</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Цветовая температура</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>Усиление RGB</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>No I2C bus found (/dev/i2c-*): the i2c-dev kernel module is not loaded.</source>
        <translation>Шина I2C не найдена (/dev/i2c-*): модуль ядра i2c-dev не загружен.</translation>
    </message>
    <message>
        <source>No permission to use the I2C buses (/dev/i2c-*).</source>
        <translation>Нет прав на использование шин I2C (/dev/i2c-*).</translation>
    </message>
    <message>
        <source>No display with this EDID was found on the I2C buses.</source>
        <translation>На шинах I2C не найден дисплей с этим EDID.</translation>
    </message>
    <message>
        <source>Several displays send this EDID; none is adjusted.</source>
        <translation>Несколько дисплеев передают этот EDID; ни один не настраивается.</translation>
    </message>
    <message>
        <source>The DDC/CI library could not be loaded.</source>
        <translation>Не удалось загрузить библиотеку DDC/CI.</translation>
    </message>
    <message>
        <source>The display does not answer over DDC/CI (it may be switched off in the monitor&apos;s menu).</source>
        <translation>Дисплей не отвечает по DDC/CI (возможно, отключено в меню монитора).</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>Здесь пока ничего нет.</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <source>close</source>
        <translation>закрыть</translation>
    </message>
    <message>
        <source>set</source>
        <translation>настройки</translation>
    </message>
    <message>
        <source>min</source>
        <translation>свернуть</translation>
    </message>
    <message>
        <source>max</source>
        <translation>развернуть</translation>
    </message>
</context>
</TS>
