<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>マッピング</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source> Tablet Driver</source>
        <translation> タブレットドライバー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>タブレットドライバー</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>設定を保存しました</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>設定を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>Copyright © 2019-2026 TALVO. 無断転載を禁じます。</translation>
    </message>
    <message>
        <source>TALVO Driver User Support</source>
        <translation>TALVO ドライバー ユーザーサポート</translation>
    </message>
    <message>
        <source>Please connect your tablet. </source>
        <translation>タブレットを接続してください。</translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <source>Left Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>ホイール上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>ホイール下</translation>
    </message>
    <message>
        <source>Monitor Switch</source>
        <translation>モニター切り替え</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>ペン/消しゴム</translation>
    </message>
    <message>
        <source>Appliction</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>TopSlide</source>
        <translation>上にスライド</translation>
    </message>
    <message>
        <source>BottomSlide</source>
        <translation>下にスライド</translation>
    </message>
    <message>
        <source>LeftSlide</source>
        <translation>左にスライド</translation>
    </message>
    <message>
        <source>RightSlide</source>
        <translation>右にスライド</translation>
    </message>
    <message>
        <source>TowFingersClick</source>
        <translation>2本指クリック</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
</context>
<context>
    <name>TLDDCControlDlg</name>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>ディスプレイアダプター/スロットはサポートされていません</translation>
    </message>
    <message>
        <source>Display color temperature</source>
        <translation>ディスプレイの色温度</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>RGB ゲイン</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>No I2C bus found (/dev/i2c-*): the i2c-dev kernel module is not loaded.</source>
        <translation>I2C バスが見つかりません (/dev/i2c-*)。カーネルモジュール i2c-dev が読み込まれていません。</translation>
    </message>
    <message>
        <source>No permission to use the I2C buses (/dev/i2c-*).</source>
        <translation>I2C バス (/dev/i2c-*) を使用する権限がありません。</translation>
    </message>
    <message>
        <source>No display with this EDID was found on the I2C buses.</source>
        <translation>この EDID を持つディスプレイが I2C バス上に見つかりません。</translation>
    </message>
    <message>
        <source>Several displays send this EDID; none is adjusted.</source>
        <translation>複数のディスプレイがこの EDID を送信しています。どれも調整しません。</translation>
    </message>
    <message>
        <source>The DDC/CI library could not be loaded.</source>
        <translation>DDC/CI ライブラリを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The display does not answer over DDC/CI (it may be switched off in the monitor&apos;s menu).</source>
        <translation>ディスプレイが DDC/CI に応答しません (モニターのメニューで無効になっている可能性があります)。</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>このページはまだありません。</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <source>close</source>
        <translation>閉じる</translation>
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
