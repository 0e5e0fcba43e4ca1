<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Pen</source>
        <translation>筆</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source> Tablet Driver</source>
        <translation> 繪圖板驅動程式</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>顯示視窗</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>繪圖板驅動程式</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>設定已儲存</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>設定儲存失敗</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>版權所有 © 2019-2026 TALVO。保留所有權利。</translation>
    </message>
    <message>
        <source>TALVO Driver User Support</source>
        <translation>TALVO 驅動程式使用者支援</translation>
    </message>
    <message>
        <source>Please connect your tablet. </source>
        <translation>請連接您的繪圖板。</translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <source>Left Click</source>
        <translation>左鍵單擊</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中鍵單擊</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右鍵單擊</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>雙擊</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>滾輪向上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>滾輪向下</translation>
    </message>
    <message>
        <source>Monitor Switch</source>
        <translation>切換顯示器</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>筆/橡皮擦</translation>
    </message>
    <message>
        <source>Appliction</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>TopSlide</source>
        <translation>向上滑動</translation>
    </message>
    <message>
        <source>BottomSlide</source>
        <translation>向下滑動</translation>
    </message>
    <message>
        <source>LeftSlide</source>
        <translation>向左滑動</translation>
    </message>
    <message>
        <source>RightSlide</source>
        <translation>向右滑動</translation>
    </message>
    <message>
        <source>TowFingersClick</source>
        <translation>雙指點擊</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <source>Pen</source>
        <translation>筆</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>此頁面尚未提供。</translation>
    </message>
</context>
<context>
    <name>TLSystemConfigureDlg</name>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>Show Hot Key Message</source>
        <translation>顯示快速鍵提示</translation>
    </message>
    <message>
        <source>Device follows the system screen Orientation</source>
        <translation>裝置跟隨系統螢幕方向</translation>
    </message>
    <message>
        <source>Show Hot Key Layout</source>
        <translation>顯示快速鍵配置</translation>
    </message>
    <message>
        <source>Disable Pen Tilt</source>
        <translation>停用筆傾斜</translation>
    </message>
    <message>
        <source>Disable Pen Pressure</source>
        <translation>停用筆壓</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>軟體設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>匯出設定</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>匯入設定</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>維護</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>重設設定</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>設定儲存失敗</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>設定匯出完成</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>沒有匯出任何設定,請先儲存設定</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>設定匯出中止</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>設定匯入完成</translation>
    </message>
    <message>
        <source>Invalid package file</source>
        <translation>無效的設定套件檔案</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>設定匯入中止</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>這會將所有設定還原為預設值,確定嗎?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <source>close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最大化</translation>
    </message>
</context>
</TS>
