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
    <message>
        <source>The settings of %1 have changes that are not saved.</source>
        <translation>%1 的設定有尚未儲存的變更。</translation>
    </message>
    <message>
        <source>Save them before switching to the other tablet?</source>
        <translation>切換到另一台繪圖板之前要儲存嗎？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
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
    <name>TLMappingPanel</name>
    <message>
        <source>Identify</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>Screen Area</source>
        <translation>螢幕區域</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Part(pixel)</source>
        <translation>部分(像素)</translation>
    </message>
    <message>
        <source>Work Area</source>
        <translation>工作區域</translation>
    </message>
    <message>
        <source>Full Work</source>
        <translation>全部區域</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>保持比例</translation>
    </message>
    <message>
        <source>The tablet part keeps the shape of the screen part</source>
        <translation>繪圖板區域保持螢幕區域的形狀</translation>
    </message>
    <message>
        <source>Part(%)</source>
        <translation>部分(%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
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
    <name>TLScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>校準</translation>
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
