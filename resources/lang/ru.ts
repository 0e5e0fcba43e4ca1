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
    <name>TLDiagnoseDlg</name>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Tablet emulator scripts (*.txt)</source>
        <translation>Сценарии эмулятора планшета (*.txt)</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>ОС</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Сенсор</translation>
    </message>
    <message>
        <source>Report rate</source>
        <translation>Частота отчётов</translation>
    </message>
    <message>
        <source>Dropped reports</source>
        <translation>Потерянные отчёты</translation>
    </message>
    <message>
        <source>Last report</source>
        <translation>Последний отчёт</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Reports recorded: %1</source>
        <translation>Записано отчётов: %1</translation>
    </message>
    <message>
        <source>%1 reports/s</source>
        <translation>%1 отчётов/с</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Запись в %1</translation>
    </message>
    <message>
        <source>Reports recorded: %1, in %2</source>
        <translation>Записано отчётов: %1, в %2</translation>
    </message>
</context>
<context>
    <name>TLHotKeyPanel</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Quick preview using the &quot;Tab&quot; key</source>
        <translation>Быстрый просмотр по клавише «Tab»</translation>
    </message>
    <message>
        <source>Hard Key</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>Сенсорные кнопки</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Сенсор</translation>
    </message>
</context>
<context>
    <name>TLHotkeyPreview</name>
    <message>
        <source>Hard Key</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>Сенсорные кнопки</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Сенсор</translation>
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
