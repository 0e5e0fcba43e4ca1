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
    <name>TLDiagnoseDlg</name>
    <message>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Tablet emulator scripts (*.txt)</source>
        <translation>繪圖板模擬器腳本 (*.txt)</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>筆</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>滾輪</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>觸控</translation>
    </message>
    <message>
        <source>Report rate</source>
        <translation>報告速率</translation>
    </message>
    <message>
        <source>Dropped reports</source>
        <translation>遺失的報告</translation>
    </message>
    <message>
        <source>Last report</source>
        <translation>最後的報告</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中間</translation>
    </message>
    <message>
        <source>Reports recorded: %1</source>
        <translation>已錄製報告：%1</translation>
    </message>
    <message>
        <source>%1 reports/s</source>
        <translation>%1 個報告/秒</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>正在錄製到 %1</translation>
    </message>
    <message>
        <source>Reports recorded: %1, in %2</source>
        <translation>已錄製報告：%1，儲存在 %2</translation>
    </message>
</context>
<context>
    <name>TLHotKeyPanel</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Quick preview using the &quot;Tab&quot; key</source>
        <translation>按「Tab」鍵快速預覽</translation>
    </message>
    <message>
        <source>Hard Key</source>
        <translation>實體按鍵</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>觸控按鍵</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>滾輪</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>觸控</translation>
    </message>
</context>
<context>
    <name>TLHotkeyPreview</name>
    <message>
        <source>Hard Key</source>
        <translation>實體按鍵</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>觸控按鍵</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>滾輪</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>觸控</translation>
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
