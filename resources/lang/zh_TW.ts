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
    <name>TLDDCControlDlg</name>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>不支援此顯示卡/插槽</translation>
    </message>
    <message>
        <source>Display color temperature</source>
        <translation>顯示器色溫</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>RGB 增益</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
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
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>No I2C bus found (/dev/i2c-*): the i2c-dev kernel module is not loaded.</source>
        <translation>找不到 I2C 匯流排 (/dev/i2c-*)：核心模組 i2c-dev 未載入。</translation>
    </message>
    <message>
        <source>No permission to use the I2C buses (/dev/i2c-*).</source>
        <translation>沒有使用 I2C 匯流排 (/dev/i2c-*) 的權限。</translation>
    </message>
    <message>
        <source>No display with this EDID was found on the I2C buses.</source>
        <translation>在 I2C 匯流排上找不到具有此 EDID 的顯示器。</translation>
    </message>
    <message>
        <source>Several displays send this EDID; none is adjusted.</source>
        <translation>多台顯示器傳送相同的 EDID；不調整任何一台。</translation>
    </message>
    <message>
        <source>The DDC/CI library could not be loaded.</source>
        <translation>無法載入 DDC/CI 函式庫。</translation>
    </message>
    <message>
        <source>The display does not answer over DDC/CI (it may be switched off in the monitor&apos;s menu).</source>
        <translation>顯示器未透過 DDC/CI 回應（可能已在顯示器選單中關閉）。</translation>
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
