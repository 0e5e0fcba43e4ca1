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
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>このページはまだありません。</translation>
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
