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
    <message>
        <source>The settings of %1 have changes that are not saved.</source>
        <translation>%1 の設定に保存されていない変更があります。</translation>
    </message>
    <message>
        <source>Save them before switching to the other tablet?</source>
        <translation>別のタブレットに切り替える前に保存しますか？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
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
    <name>TLActionSelector</name>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>コントロール</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Windowsキー</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Altキー</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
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
        <source>Wheel Up</source>
        <translation>ホイール上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>ホイール下</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切り替え</translation>
    </message>
    <message>
        <source>Screen Switch</source>
        <translation>画面切り替え</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>ペン/消しゴム</translation>
    </message>
    <message>
        <source>Execute Application</source>
        <translation>アプリケーションを実行</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hot Key Selector</source>
        <translation>ホットキーの選択</translation>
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
    <name>TLDiagnoseDlg</name>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Tablet emulator scripts (*.txt)</source>
        <translation>タブレットエミュレータのスクリプト (*.txt)</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>ダイヤル</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>タッチ</translation>
    </message>
    <message>
        <source>Report rate</source>
        <translation>レポートレート</translation>
    </message>
    <message>
        <source>Dropped reports</source>
        <translation>失われたレポート</translation>
    </message>
    <message>
        <source>Last report</source>
        <translation>最後のレポート</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>記録を停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>中央</translation>
    </message>
    <message>
        <source>Reports recorded: %1</source>
        <translation>記録したレポート: %1</translation>
    </message>
    <message>
        <source>%1 reports/s</source>
        <translation>%1 レポート/秒</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>%1 に記録中</translation>
    </message>
    <message>
        <source>Reports recorded: %1, in %2</source>
        <translation>記録したレポート: %1（%2）</translation>
    </message>
</context>
<context>
    <name>TLDialActionDlg</name>
    <message>
        <source>Dial</source>
        <translation>ダイヤル</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TLHotKeyPanel</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Quick preview using the &quot;Tab&quot; key</source>
        <translation>「Tab」キーでクイックプレビュー</translation>
    </message>
    <message>
        <source>Hard Key</source>
        <translation>ハードキー</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>ソフトキー</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>ダイヤル</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>タッチ</translation>
    </message>
</context>
<context>
    <name>TLHotkeyPreview</name>
    <message>
        <source>Hard Key</source>
        <translation>ハードキー</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>ソフトキー</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>ダイヤル</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>タッチ</translation>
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
        <translation>色温度</translation>
    </message>
    <message>
        <source>Screen Area</source>
        <translation>画面領域</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Part(pixel)</source>
        <translation>部分（ピクセル）</translation>
    </message>
    <message>
        <source>Work Area</source>
        <translation>作業領域</translation>
    </message>
    <message>
        <source>Full Work</source>
        <translation>全領域</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>The tablet part keeps the shape of the screen part</source>
        <translation>タブレットの範囲を画面の範囲と同じ形に保ちます</translation>
    </message>
    <message>
        <source>Part(%)</source>
        <translation>部分（%）</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
</context>
<context>
    <name>TLPenPanel</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>筆圧</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>筆圧カーブ</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>柔らかい</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>硬い</translation>
    </message>
    <message>
        <source>Relative Mode</source>
        <translation>相対モード</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>システムペン</translation>
    </message>
    <message>
        <source>Send the pen to the system as a tablet pen, so that programs that read the system&apos;s tablet devices get pressure and tilt. Off: the pen moves the mouse pointer, and only programs using the driver&apos;s tablet interface get pressure.</source>
        <translation>ペンをタブレットペンとしてシステムに渡し、システムのタブレットデバイスを読むプログラムが筆圧と傾きを受け取れるようにします。オフ: ペンはマウスポインターを動かし、ドライバーのタブレットインターフェースを使うプログラムだけが筆圧を受け取ります。</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>移動速度</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Down Button</source>
        <translation>下ボタン</translation>
    </message>
    <message>
        <source>Up Button</source>
        <translation>上ボタン</translation>
    </message>
</context>
<context>
    <name>TLPreseteSelector</name>
    <message>
        <source>Application Hotkey Presets</source>
        <translation>アプリケーション別プリセット</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>指定したアプリケーション</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>実行中のアプリケーション</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
</context>
<context>
    <name>TLScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
</context>
<context>
    <name>TLSelectorButton</name>
    <message>
        <source>Application Hotkey Preset</source>
        <translation>アプリケーション別プリセット</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>すべてのアプリケーション</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>編集...</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>プリセットを編集</translation>
    </message>
</context>
<context>
    <name>TLSystemConfigureDlg</name>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Show Hot Key Message</source>
        <translation>ホットキーのメッセージを表示</translation>
    </message>
    <message>
        <source>Device follows the system screen Orientation</source>
        <translation>デバイスをシステムの画面の向きに合わせる</translation>
    </message>
    <message>
        <source>Show Hot Key Layout</source>
        <translation>ホットキーのレイアウトを表示</translation>
    </message>
    <message>
        <source>Disable Pen Tilt</source>
        <translation>ペンの傾きを無効にする</translation>
    </message>
    <message>
        <source>Disable Pen Pressure</source>
        <translation>ペンの筆圧を無効にする</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>ソフトウェア設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>設定をエクスポート</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>設定をインポート</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>設定をリセット</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>設定を保存できませんでした</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>設定のエクスポートが完了しました</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>エクスポートする設定がありません。先に保存してください</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>設定のエクスポートを中止しました</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>設定のインポートが完了しました</translation>
    </message>
    <message>
        <source>Invalid package file</source>
        <translation>無効なパッケージファイルです</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>設定のインポートを中止しました</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>すべての設定を既定値に戻します。よろしいですか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
