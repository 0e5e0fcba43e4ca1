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
<context>
    <name>TLActionSelector</name>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>上檔鍵</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>控制鍵</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Windows 鍵</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt 鍵</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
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
        <source>Wheel Up</source>
        <translation>滾輪向上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>滾輪向下</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>雙擊</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>Screen Switch</source>
        <translation>螢幕切換</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>筆/橡皮擦</translation>
    </message>
    <message>
        <source>Execute Application</source>
        <translation>執行應用程式</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Hot Key Selector</source>
        <translation>快捷鍵選擇</translation>
    </message>
</context>
<context>
    <name>TLDialActionDlg</name>
    <message>
        <source>Dial</source>
        <translation>旋鈕</translation>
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
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TLPenPanel</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>快捷鍵</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>壓力曲線</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>軟</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>硬</translation>
    </message>
    <message>
        <source>Relative Mode</source>
        <translation>相對模式</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>系統筆</translation>
    </message>
    <message>
        <source>Send the pen to the system as a tablet pen, so that programs that read the system&apos;s tablet devices get pressure and tilt. Off: the pen moves the mouse pointer, and only programs using the driver&apos;s tablet interface get pressure.</source>
        <translation>將筆作為繪圖板筆交給系統，使讀取系統繪圖板裝置的程式取得壓力與傾斜。關閉：筆移動滑鼠指標，只有使用驅動程式繪圖板介面的程式取得壓力。</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>移動速度</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Down Button</source>
        <translation>下按鍵</translation>
    </message>
    <message>
        <source>Up Button</source>
        <translation>上按鍵</translation>
    </message>
</context>
<context>
    <name>TLPreseteSelector</name>
    <message>
        <source>Application Hotkey Presets</source>
        <translation>應用程式快捷鍵預設</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>指定的應用程式</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>執行中的應用程式</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
</context>
<context>
    <name>TLSelectorButton</name>
    <message>
        <source>Application Hotkey Preset</source>
        <translation>應用程式快捷鍵預設</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>所有應用程式</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>編輯...</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>編輯預設</translation>
    </message>
</context>
</TS>
