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
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>Здесь пока ничего нет.</translation>
    </message>
</context>
<context>
    <name>TLSystemConfigureDlg</name>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Show Hot Key Message</source>
        <translation>Показывать сообщения горячих клавиш</translation>
    </message>
    <message>
        <source>Device follows the system screen Orientation</source>
        <translation>Устройство следует ориентации экрана системы</translation>
    </message>
    <message>
        <source>Show Hot Key Layout</source>
        <translation>Показывать раскладку клавиш</translation>
    </message>
    <message>
        <source>Disable Pen Tilt</source>
        <translation>Отключить наклон пера</translation>
    </message>
    <message>
        <source>Disable Pen Pressure</source>
        <translation>Отключить нажим пера</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Экспорт настроек</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Импорт настроек</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>Не удалось сохранить конфигурацию</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>Экспорт настроек завершён</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>Настройки не экспортированы, сначала сохраните их</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>Экспорт настроек прерван</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>Импорт настроек завершён</translation>
    </message>
    <message>
        <source>Invalid package file</source>
        <translation>Недопустимый файл пакета</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>Импорт настроек прерван</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>Все настройки будут сброшены к значениям по умолчанию. Вы уверены?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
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
