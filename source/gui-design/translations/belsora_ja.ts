<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>開始イベント</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>天びん</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>天びん情報</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>サービスおよびサポート情報</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>天びんの識別</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>ログイン中のユーザー</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>ソフトウェア – OIML関連</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>ソフトウェア - その他</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>エンドユーザー使用許諾契約</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>ライセンス情報</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>サービス情報</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>サービスサポート連絡先</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>サービス依頼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreen</name>
    <message>
        <source>Leveling aid</source>
        <translation>水平調整ガイド</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>ユーザー管理</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>天びんをロック</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>水平調整ガイド</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>BluetoothPairingConnectingDevicesScreenScreen</name>
    <message>
        <source>Connecting with the device, please wait...</source>
        <translation>デバイスに接続しています。お待ちください...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>デバイスを検索しています...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> サンプル</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> サンプル</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> 完了</translation>
    </message>
</context>
<context>
    <name>DynamicWeighing_ResultView</name>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>エンドユーザー使用許諾契約</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>使用許諾契約はいつでも［天びん情報］で確認できます。</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>天びんに同梱の書類にも写しが含まれています。</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>使用許諾契約の条項に同意します</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>サンプル</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>天びん</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>デバイス /
プリンター</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>計量 / 品質</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>日付 / 時刻 / 言語</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>画面 / Glimbar / サウンド</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>画面 / サウンド</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>調整の実行</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>テストの実行</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>アプリケーションの設定</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>結果の取消し</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>履歴の表示</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>品質管理</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>ユーザー管理</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>有効（すべて）</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>割当てユーザー</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>操作権限</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>アプリケーションの実行</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>一般設定の権限</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 文字 - 一意の名前</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>テストの %n 時間前</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>安定</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>即時</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>自動、安定（ゼロを除く）</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>自動、安定（ゼロを含む）</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>自動、安定</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連続</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>ゼロを除く</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>ゼロを含む</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>ケーブル未接続</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>バーコードリーダー</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>セカンドディスプレイ</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>フットスイッチ</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>カーソル位置へ入力</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVELサービス</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle天びん</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232変換器</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>USB-C</source>
        <translation>USB-C</translation>
    </message>
    <message>
        <source>600 bps</source>
        <translation>600 bps</translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation>1200 bps</translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation>2400 bps</translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation>4800 bps</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 bps</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 bps</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 bps</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 bps</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 bps</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/偶数</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/奇数</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/なし</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/なし</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation>RTS/CTS</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1ビット</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2ビット</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorezコマンド 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorezコマンド 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>CRLF</source>
        <translation>CRLF</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>CR</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>QZ-KVEL</source>
        <translation>QZ-KVEL</translation>
    </message>
    <message>
        <source>Classic balances</source>
        <translation>従来型天びん</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>天びんの設定</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>ユーザー管理</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>アプリケーションの設定</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>品質の設定</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>独自</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>計量</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>個数計数</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>パーセント計量</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>配合</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>動的計量</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>差分計量</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>ピペットチェック</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>チェック計量</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>任意係数の乗算</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>任意係数の除算</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>定期点検</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>累積</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>バック計量</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生産</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>感度テスト</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>繰返し性テスト</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>偏置テスト</translation>
    </message>
    <message>
        <source>SanityCheck test</source>
        <translation>SanityCheckテスト</translation>
    </message>
    <message>
        <source>KORB</source>
        <translation>KORB</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>外部調整</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>内部調整</translation>
    </message>
    <message>
        <source>CFA</source>
        <translation>CFA</translation>
    </message>
    <message>
        <source>SrvExtCal</source>
        <translation>SrvExtCal</translation>
    </message>
    <message>
        <source>SrvIntCal</source>
        <translation>SrvIntCal</translation>
    </message>
    <message>
        <source>SrvLin3Cal</source>
        <translation>SrvLin3Cal</translation>
    </message>
    <message>
        <source>SrvLin5Cal</source>
        <translation>SrvLin5Cal</translation>
    </message>
    <message>
        <source>SrvStdCal</source>
        <translation>SrvStdCal</translation>
    </message>
    <message>
        <source>Brevolt test</source>
        <translation>Brevoltテスト</translation>
    </message>
    <message>
        <source>Touch screen adjustment</source>
        <translation>タッチスクリーン調整</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>電子水平調整</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>校正モーターテスト</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>ユーザーモードのPive</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>プロファイル 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>プロファイル 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AcceptanceRangeSettingPresenter_C</name>
    <message>
        <source>Acceptance range in ± %</source>
        <translation>許容範囲（± %）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>計量</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>計数</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>パーセント
計量</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>配合
</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>動的
計量</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>差分
計量</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>ピペット
チェック</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>チェック
計量</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>係数
計量</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>累積</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>バック
計量</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>繰返し
性</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>偏置</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>External
(OFF)</source>
        <translation>外部
（OFF）</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>内部
（OFF）</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>すべてOFF</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>フィールド名</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>旧値</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>新値</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>水準器の中心調整を実行</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>水準器の中心調整を取消し</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>ユーザーパスワードを変更</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>天びんのリセット</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>日付/時刻を変更</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>日付と時刻の形式を変更</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>日付/時刻の形式</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>電源投入</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>ユーザーを作成</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>ユーザーを削除</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>ユーザーを変更</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>割当てグループ</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>ユーザー言語</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>アプリケーションの実行</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>調整の実行</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>テストの実行</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>アプリケーションの設定</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>履歴の表示</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>結果の取消し</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>品質管理</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>ユーザー管理</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>バック計量</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>チェック計量</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>計数</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>差分計量</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>動的計量</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>係数計量</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>配合</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>パーセント計量</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>ピペットチェック</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>累積</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>計量</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>グループを変更</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>調整を変更</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>計量プロファイル</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>調整方法</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>外部調整</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>内部調整</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>調整前テスト</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>調整後テスト</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>管理限界の状態</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>管理限界</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限界</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>警告限界の状態</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>エラー管理</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>計画</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>温度変化後に開始</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>水平調整後に開始</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>電源投入後に開始</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>計画スケジュール</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>state</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>優先曜日</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>公称値</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>分銅等級</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>エラー管理の状態</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>計画の状態</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>計画の種類</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>優先曜日</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>曜日の回</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>定期点検を変更</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>定期点検</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>感度テスト</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>容器の風袋引き</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>テストポイント1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>テストポイント2の状態</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>テストポイント2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>繰返し性テスト</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>繰返し回数</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>偏置テスト</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>テスト分銅を作成</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>テスト分銅</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>テスト分銅を削除</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>テスト分銅を変更</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>テスト分銅名</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>テスト分銅ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>分銅セットID</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>実際の重量</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>次回校正日の状態</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>次回校正日</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最小分銅等級</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>テスト分銅</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>計量プロファイルを変更</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>計量プロファイル %1 の状態</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小正味重量の状態</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小正味重量</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>計量モード</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>ゼロドリフト補正</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>値のリリース</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>表示の読取限度</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>インジケーターの状態</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>インジケーターのテキスト</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>インジケーターの色</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>校正証明書の状態</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>校正証明書ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>校正日</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>日付と時刻を変更</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>ユーザー管理を有効化</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>ユーザー管理を無効化</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>定期点検により天びんをロック</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>調整により天びんをロック</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>ユーザーにより天びんをロック</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>天びんのロックを解除</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>水準器の中心調整</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>天びんの電源投入</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第1</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第2</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第3</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第4</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>隔週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>隔月</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>四半期ごと</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>年2回</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>非常に高速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>高速・高信頼</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>高信頼</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>非常に高信頼</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>調整なし</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>汎用</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>分注</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>センサーモード</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceOverviewPresenter_C</name>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>物理接続</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>ビット/パリティ</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>フロー制御</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>ストップビット</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>ベンダー</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>風袋</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>出力 / 開始 / 続行</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USBデバイス</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>デバイスの種類</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>最小分銅等級</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>物理接続</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>調整方法</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>調整なし</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>外部調整</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>内部調整</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± 管理</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± 警告</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± 管理限界（%）</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± 警告限界（%）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>エラー管理</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>この機能は、調整が失敗したときに天びんを自動的にロックします。</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>この機能は使用できません。</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>この機能を使用するには、ユーザー管理をONにしてください。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>温度変化</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>時刻（スケジュール）</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動時</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>水平調整</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>独自</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>水平でない</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>仕様</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>管理
</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>外部調整</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>内部調整</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>レポートの設定</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>計量プロファイル</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小正味重量</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>ヘッダーとフッター</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>天びん情報</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>品質情報</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>天びん調整済み</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>セル温度</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>調整開始</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>テスト分銅ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>分銅等級</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>公称値</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>実際の重量</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>次回校正日</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>分銅セットID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>テスト分銅の種類</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最小分銅等級</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限界</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>管理限界</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>調整前テストの偏差</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>調整前テストの結果</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>調整後テストの偏差</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>調整後テストの結果</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>外部調整</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>内部調整</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>サービス調整</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>合格（警告）</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>キャンセル（ユーザー）</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>キャンセル（無効なプリロード）</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>キャンセル（ドリフト過大）</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>キャンセル（重量不安定）</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>水平でない</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>組合せ分銅</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>未実施</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>温度変化</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>時刻（スケジュール）</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動時</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>水平調整</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>外部サービス感度調整</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>3点外部サービス直線性調整</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>5点外部サービス直線性調整</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>内部ユーザー感度調整</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>3点内部ユーザー調整</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>内部サービス感度調整</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>3点内部サービス直線性調整</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>サービス標準調整</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>独自</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>警告限界外</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>不合格</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>結果はありません。</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>前の項目を表示</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>次の項目を表示</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> 差</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> 差</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> サンプル</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> サンプル</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>平均値 x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>相対標準偏差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>差の単位</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>パーセント（%）</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>絶対パーセント（% Abs.）</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>ATRO含水率（%AM）</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>ATRO乾燥分（%AD）</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% 小数点以下桁数</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>差の値</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>符号なし（絶対値）</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>符号付き</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>バック計量</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>サンプルごとに %1</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>計量順序</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>初回計量を先に</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>サンプルごと</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>どのサンプルにもいつでも移動できます。</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>開始モード</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>自動 – 3秒後</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>計量</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>IDの形式</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自動化</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>計数</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>配合</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>動的計量</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>差分計量</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>チェック計量</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>累積</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>バック計量</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生産</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>計量の設定</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>レポートの設定</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>目標値と許容差</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>目標重量</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>許容差</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容差</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[タイムスタンプ]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>サンプルID</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>シリーズ / 統計</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>情報重量</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>計量プロファイル</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小正味重量</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>重量取込みモード</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>測定シリーズ</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>統計計算</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>許容範囲</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>オートゼロ</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>自動風袋引き</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>プリセット風袋</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Recall weight</source>
        <translation>重量の呼出し</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>ヘッダーとフッター</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>天びん情報</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>品質情報</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>タスク情報</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>結果の詳細情報</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApprovedModeSelectionPresenter_C</name>
    <message>
        <source>Approved mode</source>
        <translation>検定モード</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>内部調整 - 終了オプション</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>強制調整（調整前テストなし）</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>調整せずに終了</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>優先曜日</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>計画 - 開始イベント</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>計画 - スケジュール</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>温度変化後に開始</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>水平調整後に開始</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>電源投入後に開始</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>開始時刻</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>オートゼロ - しきい値（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>オートゼロの単位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>中間結果</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>バック計量</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingResultDetailsBase_C</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>NG</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>水平でない</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>最小正味重量未満</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>統計から除外</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>結果の状態</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初回重量</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最終重量</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>正味重量</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>総重量</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小正味重量の状態</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>容器の風袋引き</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>差の単位</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% 小数点以下桁数</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>符号なし</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>符号付き</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>差の値</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>計量の初期値</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>測定シリーズを開始</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>測定を開始</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>風袋容器を載せてください</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>風袋引き中...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>サンプルを載せると確定されます</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>サンプルを載せて確定してください</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>重量を取込み中...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>処理済みサンプルを載せると確定されます</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>処理済みサンプルを載せて確定してください</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>値を確認し、完了すると結果が表示されます</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>測定とシリーズを続行</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>測定を続行</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>測定シリーズを続行</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>次の測定を開始</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>保存容量の上限に達しました</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初回重量</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最終重量</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>最後の値を削除</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>バックアップデータを準備しています。お待ちください...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>修理用データのバックアップ</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>バックアップデータをエクスポートしています。お待ちください...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>修理用データのバックアップ</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>ファイル名と保存先</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>このパスのファイルを削除してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>天びんメニュー</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>バーコードリーダー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>物理接続</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetoothデバイス</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>デバイスの識別</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>ペアリングコード</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>ペアリングコードを承認するには続行してください。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetoothデバイス</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>デバイスが見つかりません。</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>追加して接続するデバイスが検出可能な状態で、通信範囲内にあることを確認してください。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Bluetooth識別名</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetoothデバイス</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetoothデバイス</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothTopLevelPresenter_C</name>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth identification</source>
        <translation>Bluetooth識別名</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>使用可能なデバイス/サービスがありません</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>フィールド区切り文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>重量取込みモード</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連続</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation>目標値の %1 %</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>チェックしきい値</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>目標重量（%1）</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± 許容差（%1）</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ 許容差（%1）</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- 許容差（%1）</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± 許容差</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ 許容差</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- 許容差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingThresholdSettingPresenter_C</name>
    <message>
        <source>Check threshold</source>
        <translation>チェックしきい値</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>目標値に対する %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>値の状態は未定義</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>値は許容差未満</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>値は許容差内</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>値は許容差超過</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>風袋容器を載せてください</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>出力中...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>次のサンプルを載せると結果が追加されます</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>サンプルを載せると結果が追加されます</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>次のサンプルを載せて結果を追加してください</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>サンプルを載せて結果を追加してください</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>測定シリーズを開始</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>測定シリーズを続行</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>サンプルを取り除いてください</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>風袋引き中...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>ゼロ点設定中...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>保存容量の上限に達しました</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>テスト分銅名</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最小分銅等級</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>公称値</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>適切なテスト分銅がありません。</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>等級 %1 以上の分銅を2個以上定義してください</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>テスト分銅（%1 以上）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>説明 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>説明 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>説明 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>タイトル情報</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>天びん情報</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>タスク情報</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± 管理</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± 警告</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>管理限界（単位）: </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>警告限界（単位）: </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>± 管理/警告限界の単位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>テスト分銅を削除</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>補助液の密度（g/cm3）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>補助液の名前</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>蒸留水</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>補助液</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>液体の密度</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>固体の密度</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultDetailsBase_C</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>NG</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>水平でない</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>最小正味重量未満</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>統計から除外</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>結果の状態</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>空気中の重量</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>液中の重量</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>サンプル体積</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>補助液の名前</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>補助液の密度</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>正味重量</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>総重量</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小正味重量の状態</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>蒸留水</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>小数点以下 %n 桁</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>密度の結果</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>温度（°C）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation>固体</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>液体</translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation>測定対象</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>小数点以下 0 桁</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>小数点以下 1 桁</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>小数点以下 2 桁</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>小数点以下 3 桁</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>小数点以下 4 桁</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>小数点以下 5 桁</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>密度の結果</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>計量の初期値</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>蒸留水</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>補助液</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>補助液の密度</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>測定シリーズを開始</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>測定を開始</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>天びんを準備し、確定して風袋引きしてください</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>風袋引き中...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>サンプルを計量皿に載せて確定してください</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>サンプルを補助液に入れて確定してください</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>次の測定を開始</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>測定シリーズを続行</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>ゼロ点設定中...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>保存容量の上限に達しました</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>蒸留水</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - 準備</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - 空気中の重量</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - 液中の重量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25 文字</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsSettingPresenter_C</name>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>デフォルト値</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[タイムスタンプ]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>自動値</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>入力プロンプト</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1...15 文字</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>ペアリングコード</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceParameterListPresenter_C</name>
    <message>
        <source>600 bps</source>
        <translation>600 bps</translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation>1200 bps</translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation>2400 bps</translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation>4800 bps</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 bps</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 bps</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 bps</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 bps</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 bps</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/なし</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/なし</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/偶数</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/奇数</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation>RTS/CTS</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1ビット</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2ビット</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>風袋</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>出力 / 開始 / 続行</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>行末</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>ビットとパリティ</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>フロー制御</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>ストップビット</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingAdditionalSamplesPresenter_C</name>
    <message>
        <source>Additional samples</source>
        <translation>追加サンプル</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 文字 - 一意の値</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>初回計量が完了しました</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>すべての初回重量値を取得しました。</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>最終計量に進んでください。</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>必要に応じて「 + 」をタップしてサンプルを追加してください。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>統計から除外</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>結果の状態</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>NG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>差 %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初回重量</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>未補正</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>補正済み</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最終重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最終重量 %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>正味重量</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>総重量</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小正味重量の状態</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>水平でない</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>最小正味重量未満</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初回重量</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>初回</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>未補正</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>補正済み</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最終重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最終重量 %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> 完了</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>結果はありません。</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>前の項目を表示</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>次の項目を表示</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> 差</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> 差</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>平均値 x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>相対標準偏差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初回重量</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>初回</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>未補正</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>補正済み</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最終重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最終重量 %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>検索：</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>検出：サンプル番号 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>サンプルID %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>検索結果はありません。</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>前の項目を表示</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>次の項目を表示</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>統計から除外</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>結果の状態</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>NG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>差 %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初回重量</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>未補正</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>補正済み</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最終重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最終重量 %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>正味重量</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>総重量</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小正味重量の状態</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>水平でない</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>最小正味重量未満</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初回重量</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最終重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最終重量 %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>前の項目を表示</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>次の項目を表示</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>エントリーがありません。</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>サンプル – 未完了（%1/%2）</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>測定を続行</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>測定に進む</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>検索結果はありません。</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>検索：</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>検出：サンプル番号 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>サンプルID %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C</name>
    <message>
        <source>Tare</source>
        <translation>風袋</translation>
    </message>
    <message>
        <source>Tare, Initial</source>
        <translation>風袋、初回</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>初回</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>風袋、初回、最終</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>初回、最終</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>風袋、初回、最終 1</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>初回、最終 1</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>風袋、初回、最終 1/2</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>初回、最終 1/2</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>風袋、初回、最終 1/2/3</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>初回、最終 1/2/3</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>測定したすべての重量値をリセット</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>%1/%2 サンプルを選択</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>エントリーがありません。</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>前の項目を表示</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>次の項目を表示</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初回重量</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>未補正</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>補正済み</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最終重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最終重量 %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>検索：</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>検出：サンプル番号 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>サンプルID %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>検索結果はありません。</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>前の項目を表示</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>次の項目を表示</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初回重量</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>初回</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>未補正</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>補正済み</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最終重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最終重量 %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>サンプル</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>統計から除外</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>結果の状態</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>NG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>差 %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初回重量</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>未補正</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>補正済み</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最終重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最終重量 %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>正味重量</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>総重量</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小正味重量の状態</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>水平でない</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>最小正味重量未満</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>サンプルIDまたは番号で検索</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>サンプル番号で検索</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>サンプルごとに %1</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>バック計量</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 を追加</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>計量順序</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>サンプルごと</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>初回計量を先に</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>こぼれ補正</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>容器の風袋引き</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>差の単位</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% 小数点以下桁数</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>差の値</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>符号付き</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>符号なし</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>計量の初期値</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>出力デバイス/サービスが設定されていないか、有効になっていません。差分計量の結果を出力できません。</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>差分計量を完了</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>サンプルを準備して差分計量を開始してください</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>差分計量を続行</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>結果を確認して差分計量を完了してください</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>サンプル %1 を載せて確定してください</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>サンプル %1 を載せると確定されます</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>処理済みサンプル %1（%2）を載せて確定してください</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>処理済みサンプル %1（%2）を載せると確定されます</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>処理済みサンプル %1 を載せて確定してください</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>処理済みサンプル %1 を載せると確定されます</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>サンプルを取り除いて続行してください</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>サンプルを取り除くと続行します</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>風袋容器を載せてください</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>風袋引き中...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>ゼロ点設定中...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>重量を取込み中...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>サンプルを取り除くとこぼれ補正が適用されます</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>サンプルを取り除いてこぼれ補正を適用し、続行してください</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>こぼれ補正を適用中...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>こぼれ補正を適用しました – 続行</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>こぼれ補正に失敗しました – 続行</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>結果を確認 – サンプルを取り除いて続行してください</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>結果を確認 – サンプルを取り除くと続行します</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初回重量</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>初回重量（未補正）</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>初回重量（補正済み）</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最終重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最終重量 %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>完了したサンプル（%1/%2）</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>サンプルごと</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>初回計量を先に</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>サンプルを追加</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>最後の値を削除</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n サンプル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>小数点記号</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>行末文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>フィールド区切り文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>カーソル位置へ入力</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorSignPresenter_C</name>
    <message>
        <source>Sign</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>負の値のみ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>測定時間（秒）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>サンプル風袋</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>結果の後、サンプルを計量皿から取り除くと、天びんは自動的に風袋引きされます。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>3秒後</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>測定時間</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>開始モード</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>計量の初期値</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>シリーズ / 統計</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>サンプル風袋</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>サンプル除去時</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>一般計量の自動化</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>風袋容器を載せてください</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>サンプルを載せると測定シリーズが開始します</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>サンプルを載せると測定が開始します</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>サンプルを載せて測定シリーズを開始してください</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>サンプルを載せて測定を開始してください</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>サンプルを載せると測定シリーズが続行します</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>サンプルを載せると測定が続行します</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>サンプルを載せて測定シリーズを続行してください</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>サンプルを載せて測定を続行してください</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>サンプルを載せると次の測定が開始します</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>サンプルを載せて次の測定を開始してください</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>動的重量を取込み中...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>保存容量の上限に達しました</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>サンプルを載せると次の測定が開始します</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>サンプルを載せて次の測定を開始してください</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>サンプルを載せると測定シリーズが開始します</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>サンプルを載せて測定シリーズを開始してください</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>サンプルを載せると測定が開始します</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>サンプルを載せて測定を開始してください</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>最終結果</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>サンプルを取り除くと終了して風袋引きします</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>偏置テスト</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>テストポイント</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せてください - 皿の中央</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せて確認してください - 皿の中央</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せてください - 左上隅</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せて確認してください - 左上隅</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せてください - 左下隅</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せて確認してください - 左下隅</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せてください - 右上隅</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せて確認してください - 右上隅</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せてください - 右下隅</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せて確認してください - 右下隅</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>テスト位置</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>計量皿を空にしてください</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>ゼロ点設定中...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>風袋引き中...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>テスト中です。お待ちください...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量がゼロ範囲外です</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量が風袋範囲外です</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>テスト分銅</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>適切なテスト分銅がありません</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を準備して開始してください</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を準備して開始してください</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>計量皿を空にすると結果が表示されます</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>計量皿を空にし、確認して結果を表示してください</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>空行</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 文字</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation>次回校正日</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>分銅等級</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最小分銅等級</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>サービス担当者にお問い合わせください。</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>問題が解決しない場合は、サービス担当者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>すべての接続を確認し、もう一度出力してください。</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>USBストレージの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>ファイルをエクスポートできません。</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>別のUSBストレージを接続して、もう一度出力してください。</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>ストレージデバイスが書込み禁止になっている可能性があります。</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>USBストレージにファイルをエクスポートできません。</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>ストレージとフォルダーを確認し、もう一度出力してください。</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>ストレージデバイスまたはエクスポートフォルダーが書込み禁止になっている可能性があります。</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>ファイルサーバーにファイルをエクスポートできません。</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>エクスポート中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>カーソル位置への入力にデータを転送できません。</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>QZ-KVELにデータを転送できません。</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>Trovanelle天びんにデータを転送できません。</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>データ転送中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>印刷できません。</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>USBプリンターに印刷できません。</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>ネットワークプリンターに印刷できません。</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>印刷中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>軽微なエラー</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>計量ブリッジと通信できません</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>水平センサーと通信できません</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>予期しないソフトウェア例外</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>水平センサーエラー</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>天びんの水平状態を判定できません。</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>データメモリの不良。</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>プログラムメモリの不良。</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>セルデータが正しくありません。</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>時計関連のエラー</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>シールドがコネクターに対して正しく取り付けられていません</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>ロードセルのブランドが正しくありません。</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>データセットの種類が正しくありません。</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>標準調整データがありません。</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>温度センサーの不良。</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>法定関連の認証が正しくありません。</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>計量ブリッジと通信できません。</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>風防と通信できません。</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>型式データが破損しています。</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>セルデータが破損しています。</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>ソース %1、イベント %2。</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>天びんの電源を入れ直してください。</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>エクスポート失敗</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>転送失敗</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>印刷失敗</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>予期しない障害</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>日付と時刻の消失</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>予期しない起動時の問題</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>ユーザーデータの誤り</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>システムエラー</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>バックアップ電池の消耗。</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>日付と時刻の設定に進んでください。</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>天びんの起動中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>一部のデータをメモリから正しく読み取れませんでした。</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>装置はリセットされ、再起動します。</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>ユーザーデータが破損しています。</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>一部のユーザー設定を正しく読み取れませんでした。</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>エラーの種類</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>設定を適用しています。お待ちください...</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetDNSServerPresenter_C</name>
    <message>
        <source>DNS server</source>
        <translation>DNSサーバー</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation>ネットワーク設定を取得しています...</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetHostNamePresenter_C</name>
    <message>
        <source>Host name</source>
        <translation>ホスト名</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>未割当て</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>ホスト名</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MACアドレス</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>DNSサーバー</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>バーコードリーダー</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>フットスイッチ</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>カーソル位置へ入力</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVELサービス</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle天びん</translation>
    </message>
    <message>
        <source>Vosh</source>
        <translation>Vosh</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSelectStoragePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>データと設定のエクスポート</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>ファイル名と保存先</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>このパスのファイルを削除してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>データと設定のエクスポート</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>ファイルのエクスポート</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>エクスポート先</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>フィールド区切り文字</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>ファイルの保存先</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>エクスポート先</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>データを準備しています。お待ちください...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>データと設定のエクスポート</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>データをエクスポートしています。お待ちください...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>公称値の単位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>公称値（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>外部調整</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>キャンセル（[重量不安定/ユーザー]）</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>天びん調整済み</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>セル温度</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>調整開始</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>テスト分銅ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>分銅等級</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>公称値</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>実際の重量</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>次回校正日</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>分銅セットID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>テスト分銅の種類</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最小分銅等級</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>組合せ分銅</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>仕様</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>公称値</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>計量皿を空にすると結果が表示されます</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>調整中です。お待ちください...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>重量の安定を待っています...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せてください</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せてください</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>調整分銅</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>適切なテスト分銅がありません</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を準備して開始してください</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を準備して開始してください</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>計量皿を空にしてください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>テスト分銅</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>重量の安定待ち</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>エラー管理</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>テストで ... 回不合格になったら天びんをロック</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>サーバー名</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>共有名</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>認証情報</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>ドメイン名</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>ドメイン名</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>設定を確認しています。お待ちください...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>サーバー名</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>共有名</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>ファイルの種類</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>フットスイッチ</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>風袋</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>出力 / 開始 / 続行</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>物理接続</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>前の項目を表示</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>次の項目を表示</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> サンプル</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> サンプル</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>正味合計</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>風袋合計</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>総重量合計</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>結果の状態</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>NG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>正味重量</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>総重量</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小正味重量の状態</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>出力デバイス/サービスが設定されていないか、有効になっていません。配合の結果を出力できません。</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>配合を完了</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>配合を開始</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>サンプル %1 を載せて結果を追加してください</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>合計重量まで充填して確認してください</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>配合を続行</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>風袋引き中...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>ゼロ点設定中...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>保存容量の上限に達しました</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>重量を取込み中...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>充填重量</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>充填</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 文字</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>天びんID</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>ブロック</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>省電力モード</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>稼働日</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>作業開始</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>作業終了</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>作業開始</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>作業終了</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>設定 - 天びん</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>設定 - インターフェース</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>設定 - デバイス / プリンター</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>設定 - サービス</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>ケーブル未接続</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>デバイス / プリンターがありません。</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>「+」をタップして周辺機器を追加・設定します。</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVELサービス</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle天びん</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>カーソル位置へ入力</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>バーコードリーダー</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>セカンドディスプレイ</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>フットスイッチ</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>不明なデバイス</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>スタンバイ - 待機時間（分）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>天びんID</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待機</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>スタンバイ</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>省電力モード</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>作業開始</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>作業終了</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>稼働日</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>ユーザー管理</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>ユーザー管理</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>テスト分銅の選択</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>実際の重量（CMV）付きテスト分銅</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>テスト分銅の選択（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterChoicePresenter_C</name>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>日付別</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>サービス技術者別</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>ユーザー別</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>開始日</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>日付でフィルター</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>終了日</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>サービス技術者でフィルター</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>ユーザーでフィルター</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation>（自分）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>計量プロファイル</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>テスト分銅</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>水準器の中心調整</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>天びんの電源投入</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>ユーザー管理 有効</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>ユーザー管理 無効</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>天びんのロックを解除</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>天びんロック</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>エクスポート失敗</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>転送失敗</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>印刷失敗</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>予期しない障害</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>日付と時刻の消失</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>予期しない起動時の問題</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>ユーザーデータの誤り</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>偏置</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>繰返し性</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>調整履歴</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> ユーザー： </translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>テスト履歴</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>サービス履歴</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> サービス技術者： </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>操作ログ</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>ソフトウェア更新履歴</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>エラーログ</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>エントリーがありません。</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>次の項目を表示</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>前の項目を表示</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>テスト履歴</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>調整履歴</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>サービス履歴</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>操作ログ</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>エラーログ</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>items</source>
        <translation>件</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>終了日</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>調整履歴</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>テスト履歴</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>サービス履歴</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>操作ログ</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>ソフトウェア更新履歴</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>エラーログ</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>設定を適用しています。お待ちください...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>識別</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>IDの種類</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>シリーズ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDdefaultValueSettingPresenter_C</name>
    <message>
        <source>0...%1 characters</source>
        <translation>0...%1 文字</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>デフォルト値</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>データと設定のインポート</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>データと設定のインポート</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>接続を確認しています。お待ちください...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>データと設定のインポート</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>データと設定のインポート</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>インポートできる項目がありません。</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>インポートの選択</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation>インポート / エクスポート</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>データと設定のインポート</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>データと設定のエクスポート</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>データと設定のインポート</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>インポートファイルがありません。</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>ストレージとファイルの保存先を確認してください。</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>使用可能なインポートファイル</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>データを準備しています。お待ちください...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>データと設定のインポート</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>データをインポートしています。お待ちください...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>データを更新しています。お待ちください...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>内部調整</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>合格（警告）</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>水平外れ</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>手順の失敗</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>天びん調整済み</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>セル温度</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>調整開始</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>システム内部</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限界</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>管理限界</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>調整前テストの偏差</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>調整前テストの結果</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>調整後テストの偏差</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>調整後テストの結果</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>未実施</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>調整失敗 - 天びんはロックされます</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>内部調整に失敗しました。</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>ログアウトされ、天びんはロックされます。</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>アクセス権限「品質管理」を持つユーザーがログインして天びんのロックを解除できます。その他のユーザーは天びんにアクセスできません。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>内部調整</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>合格（警告）</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>キャンセル（[重量不安定/ドリフト過大/無効なプリロード/ユーザー]）</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>警告限界外</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>天びん調整済み</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>セル温度</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>調整開始</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限界</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>管理限界</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>調整前テストの偏差</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>調整前テストの結果</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>調整後テストの偏差</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>調整後テストの結果</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>未実施</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>システム内部</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>調整前テスト</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>調整後テスト</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>管理限界</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限界</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>エラー管理</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>天びんをロック</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>計画</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>開始イベント</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>温度変化</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>水平調整</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>電源投入</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>優先曜日</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>調整中です。お待ちください...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>テスト中です。お待ちください...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>調整前テスト</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>調整後テスト</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>ステップ </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>開始してください</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>計量皿を空にしてください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>重量不安定</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>調整前テスト</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>調整後テスト</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>調整中です。お待ちください...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>テスト中です。お待ちください...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>ステップ 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>ステップ 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>計量皿を空にしてください</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>ステップ </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>水準器の中心調整</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>水準器の中心調整では、気泡の正確な中心位置を設定し、ずれを補正します。</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>指示に従って慎重に操作してください。</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>注意：水平調整ガイドが正しく機能しない場合にのみ、この調整を実行してください。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>水準器の中心調整</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>水準器の中心調整を実行</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>主単位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>検定モード</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>インポート / エクスポート</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>サポートファイルを保存</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>水準器の中心調整</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>修理用データのバックアップ</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>修理用データを復元</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>サービスツール接続（有効）</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>サービスツール接続</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>公称値の単位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>公称値（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>重量を取込み中...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>基準サンプルを載せるか、平均重量を入力してください</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>重量が範囲外です（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>基準（デフォルト）</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>基準（手動）</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>基準（測定）</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>基準個数</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>基準平均重量</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>目標値と許容差</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>目標重量</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>許容差</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>目標重量（%1）</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± 許容差（%1）</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ 許容差（%1）</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- 許容差（%1）</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± 許容差</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ 許容差</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- 許容差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>重量を取込み中...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>目標重量（個数）</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>基準サンプルを載せて重量を確定してください</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>風袋容器を載せてください</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>出力中...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>測定シリーズを開始</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>次のサンプルを載せると結果が追加されます</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>サンプルを載せると結果が追加されます</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>次のサンプルを載せて結果を追加してください</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>サンプルを載せて結果を追加してください</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>測定シリーズを続行</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>サンプルを取り除いてください</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>風袋引き中...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>ゼロ点設定中...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>保存容量の上限に達しました</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>調整中です。お待ちください...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>ステップ 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>ステップ 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>ステップ 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>ステップ 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>ステップ 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>初期ゼロに失敗しました！</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVEを切断</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Sluvorテスト中です。お待ちください...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>プリセット風袋（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>プリセット風袋の単位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>物理接続</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>ビット/パリティ</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>フロー制御</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>ストップビット</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintoutPresenter_C</name>
    <message>
        <source>Printout</source>
        <translation>印字</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>USBプリンター</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>USB-RS232変換器プリンター</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>ネットワークプリンター</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Bluetoothプリンター</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>プリンターなし</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>印刷先</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>印字の種類</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>ストリップ印字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>結果を出力</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>設定を出力</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>履歴を出力</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>結果を出力</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>一般設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>計量設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>計量設定</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>チェック計量の設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>チェック計量の設定</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>累積の設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>累積の設定</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>計数の設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>計数の設定</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>動的計量の設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>動的計量の設定</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>バック計量の設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>バック計量の設定</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>差分計量の設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>差分計量の設定</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>密度の設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>密度の設定</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>感度テストの設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>感度テストの設定</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>繰返し性テストの設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>繰返し性テストの設定</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>偏置テストの設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>偏置テストの設定</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>配合の設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>配合の設定</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>外部調整の設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>外部調整の設定</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>内部調整の設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>内部調整の設定</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>密度の結果を出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>密度の結果</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>バック計量の結果を出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>バック計量の結果</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>偏置テストの結果を出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>偏置テストの結果</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>繰返し性テストの結果を出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>繰返し性テストの結果</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>感度テストの結果を出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>感度テストの結果</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>内部調整の結果を出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>内部調整の結果</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>外部調整の結果を出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>外部調整の結果</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>シリーズの結果（%n サンプル）を出力しています。お待ちください...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>シリーズの結果</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>配合の結果（%n サンプル）を出力しています。お待ちください...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>配合の結果</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>累積の結果（%n サンプル）を出力しています。お待ちください...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>累積の結果</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>差分計量の結果（%n サンプル）を出力しています。お待ちください...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>差分計量の結果</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>テスト履歴データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>テスト履歴</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>調整履歴データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>調整履歴</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>操作ログデータを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>操作ログ</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>サービス履歴データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>サービス履歴</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>ソフトウェア更新データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>ユーザー管理の設定データを出力しています。お待ちください...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>ユーザー管理の設定</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>不明な結果を出力しようとしています。異常が発生しています！</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>取込み間隔（秒）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>ストリッププリンター</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>プリンターなし</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>印字</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>ファイルのエクスポート</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>データ転送</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>出力オプション</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>単一結果</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>アプリケーション固有</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>ワークフローの結果</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>調整結果</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>テスト結果</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>承認欄</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>印字/ファイルに表示</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>サービスなし</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVELサービス</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVELサービス</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>コマンドセット</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>ビット/パリティ</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>フロー制御</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>ストップビット</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>行末</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBeepsVolumePresenter_C</name>
    <message>
        <source>Sound volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>画面の明るさ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbarの明るさ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarPresenter_C</name>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>有効（緑色ランプなし）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>風防バックライトの明るさ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>画面 / Glimbar / サウンド</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>画面 / サウンド</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>画面の明るさ</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>風防バックライトの明るさ</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>キー操作音</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>フィードバック音</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>安定時の音</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>緑色ランプなし</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbarの明るさ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>重量の呼出し</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>基準平均重量（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>基準平均重量の単位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>基準個数</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>MACアドレス</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>繰返し性テスト</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>繰返し回数</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>テストポイント</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestWorkPresenter_C</name>
    <message>
        <source>Test </source>
        <translation>テスト </translation>
    </message>
    <message>
        <source>Remove test weights and confirm to proceed</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を取り除き、確認して続行してください</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>風袋ポイント</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>風袋容器を載せてください</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>計量皿を空にしてください</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>ゼロ点設定中...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>風袋引き中...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>テスト中です。お待ちください...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量がゼロ範囲外です</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量が風袋範囲外です</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>テスト分銅</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>適切なテスト分銅がありません</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を準備して開始してください</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を準備して開始してください</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せてください</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せて確認してください</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を取り除くと続行します</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>計量皿を空にすると結果が表示されます</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>計量皿を空にし、確認して結果を表示してください</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>繰返し回数</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>天びんの型式</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>天びんID</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>天びんのシリアル番号</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>ソフトウェアバージョン</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>天びん情報</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>フッター</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>空行</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>ヘッダーとフッター</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>天びんの品質状態</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>計量プロファイル</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>調整日時</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>定期点検の情報</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>サンプルの品質状態</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>結果の状態</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Brevoltの状態</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>許容差の状態</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>品質情報</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>風袋 / 総重量</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>情報重量</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>結果の詳細情報</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>アプリケーションの設定</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>測定の詳細</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>タスク情報</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>修理用データを復元</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>修理用データを復元</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>接続を確認しています。お待ちください...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>修理用データを復元</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>復元フォルダーがありません。</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>ストレージとフォルダーの場所を確認してください。</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>使用可能な復元フォルダー</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>修理用データを復元</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>修理用データを準備しています。お待ちください...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>修理用データを復元しています。お待ちください...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 文字 - 一意の値</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[タイムスタンプ]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>識別</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>完了すると、結果は削除されます。</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>結果は手動で出力できます。</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>出力デバイス/サービスが設定されていないか、有効になっていません。シリーズの結果を出力できません。</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>シリーズを完了</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 文字 - 一意の値</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultSampleDetailsPresenter_C</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>NG</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>水平でない</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>最小正味重量未満</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>許容差外</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>統計から除外</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>結果の状態</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>正味重量</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>総重量</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>情報重量</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小正味重量の状態</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>許容差未定義</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>許容差内</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>目標値どおり</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>許容差超過</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>許容差未満</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>基準個数</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>基準平均重量</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>許容差の状態</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>目標重量</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± 許容差</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ 許容差</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- 許容差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>「感度テスト」が不合格になりました。</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>「繰返し性テスト」が不合格になりました。</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>「偏置テスト」が不合格になりました。</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>テスト不合格 - 再試行可能回数：%1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>テスト不合格 - 天びんはロックされます</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>すべての再試行が不合格になると、ログアウトされ、

天びんはロックされます。</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>ログアウトされ、天びんはロックされます。</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>アクセス権限「品質管理」を持つユーザーがログインして天びんのロックを解除できます。その他のユーザーは天びんにアクセスできません。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>合格（警告）</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>警告限界外</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>水平でない</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>独自</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>開始時の水平状態</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>セル温度</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>テスト開始</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>テスト終了</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限界</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>管理限界</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>風袋</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>重量偏差</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>テストポイントの状態</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>テスト分銅ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>分銅等級</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>公称値</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>実際の重量</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>次回校正日</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>分銅セットID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>テスト分銅の種類</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>組合せ分銅</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最小分銅等級</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>テストポイント1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>テストポイント</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>テストポイント2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>中央からの偏差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>実際の重量</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>分銅等級</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>テスト分銅ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>分銅セットID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>次回校正日</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>公称値</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最小分銅等級</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>以上</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>サンプルID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>デフォルト値</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>自動値</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>入力プロンプト</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>サポートファイルを保存</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>ファイル名と保存先</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>このパスのファイルを削除してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>準備しています。お待ちください...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>ファイルを保存しています。お待ちください...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>サポートファイルを保存</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>セカンドディスプレイ</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>物理接続</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>ビット/パリティ</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>フロー制御</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>ストップビット</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondaryUnitSettingPresenter_C</name>
    <message>
        <source>Info weight</source>
        <translation>情報重量</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestResultPresenter_C</name>
    <message>
        <source>Sensitivity test</source>
        <translation>感度テスト</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>テストポイント1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>テストポイント2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>未定義</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>テストポイント</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>テストポイント1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>テストポイント2</translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation>公称値 1</translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation>公称値 2</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>風袋ポイント</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せてください</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を載せて確認してください</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>計量皿を空にすると結果が表示されます</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>計量皿を空にし、確認して結果を表示してください</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量がゼロ範囲外です</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量が風袋範囲外です</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>適切なテスト分銅がありません</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を準備して開始してください</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を準備して開始してください</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>計量皿を空にしてください</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>ゼロ点設定中...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>風袋容器を載せてください</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>風袋引き中...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>テスト中です。お待ちください...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を取り除くと続行します</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>テスト分銅を取り除き、確認して続行してください</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>テスト分銅</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>結果はありません。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>600 bps</source>
        <translation>600 bps</translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation>1200 bps</translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation>2400 bps</translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation>4800 bps</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 bps</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 bps</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 bps</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 bps</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 bps</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBitParityPresenter_C</name>
    <message>
        <source>Bits and parity</source>
        <translation>ビットとパリティ</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/なし</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/なし</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/偶数</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/奇数</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth接続</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>デバイスの識別</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>ペアリングコード</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>ペアリングコードを承認するには続行してください。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth接続</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth接続</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>デバイスが見つかりません。</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>追加して接続するデバイスが検出可能な状態で、通信範囲内にあることを確認してください。</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>バーコードリーダー</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>セカンドディスプレイ</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>フットスイッチ</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>不明なデバイス</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232変換器</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Connecting with the device,
please wait...</source>
        <translation>デバイスに接続しています。
お待ちください...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>デバイスを検索しています...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>文字セット</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>コマンドセット</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorezコマンド 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorezコマンド 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>フロー制御</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation>RTS/CTS</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>天びんの型式</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>天びんID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>信頼性</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>デジタルロードセル</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>水平調整モジュール</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>冷却モジュール</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>冷却モジュール</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>タッチ</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>セルID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MACアドレス</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>次回サービス予定</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>前回サービス実施</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>サービス依頼</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>モバイルデバイスでQRコードをスキャンしてください。関連するすべての天びん情報を含むQZサポート担当者宛てのメールが自動的に作成されるか、サービス依頼フォームへのリンクが開きます。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInterfacePresenter_C</name>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceLineEndPresenter_C</name>
    <message>
        <source>Line end</source>
        <translation>行末</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceStopbitPresenter_C</name>
    <message>
        <source>Stop bit</source>
        <translation>ストップビット</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1ビット</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2ビット</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestProcessPresenter_C</name>
    <message>
        <source>Sound test</source>
        <translation>サウンドテスト</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>バックライトテスト</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>ステータスランプテスト</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>計量室照明テスト</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>テスト：小</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>テスト：中</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>テスト：大</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>テスト：黄</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>テスト：緑</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>テスト：赤</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>テスト：OFF</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>表示テスト - 結果オプション</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>サウンドテスト - 結果オプション</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>ステータスランプテスト - 結果オプション</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>計量室照明テスト - 結果オプション</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>バックライトテスト - 結果オプション</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>合格として報告</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>不合格として報告</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>バックライトテストの説明</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>表示テストの説明</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>サウンドテストの説明</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>ステータスランプテストの説明</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>計量室照明テストの説明</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>次のテストでは、中央の白い領域がさまざまなバックライトの明るさで順に表示されます。</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>ボタンをタッチして次のステップに進みます。</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>次のテストでは、いくつかの全画面フレームが表示されます。</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>画面をタップして次のステップに進みます。</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>さまざまな音量をテストし、テスト結果を報告してください。</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>さまざまなステータスランプの色をテストし、テスト結果を報告してください。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>タッチテスト - 結果オプション</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>想定領域外のタッチ</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>合格として報告</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>不合格として報告</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>タッチテストの説明</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>次のテストでは、いくつかのボタンが順に表示されます。</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>ボタンをタッチして次のステップに進みます。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>サービスモードを終了</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVEを切断</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicesHistoryDetailsPresenter_C</name>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Service done on</source>
        <translation>サービス実施日</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>次回サービス</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>サービス技術者名</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>日付の形式</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDatePresenter_C</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>設定を適用しています。お待ちください...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>日付/時刻/言語</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>日付 / 時刻 / 言語</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>システム言語</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>日付 / 時刻の表示</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>時刻同期</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>日付の形式</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>時刻の形式</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>日付 / 時刻の表示</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>すべての作業エリアで、現在の日付と時刻を指定の形式で表示します（メイン値の上）。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>システム言語</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>時刻の形式</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 文字</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>タイムサーバー名</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>時刻同期 - タイムサーバー</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>エントリーがありません。</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>タイムゾーン - 地域</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>タイムゾーン - 都市</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>単一結果</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>動作はアプリケーションによって異なります。アプリケーション設定エリアで現在設定されている「重量取込みモード」に従います。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>テスト分銅名</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>テスト分銅ID</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>公称値</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>分銅等級</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>実際の重量</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>次回校正日</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>分銅セットID</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>Zelvo天びんの詳細をご覧ください！</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>ソフトウェア更新 – 確認</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>デジタルロードセル</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>水平調整モジュール</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>冷却モジュール</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>ソフトウェア更新 – 確認</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>ソフトウェアパッケージを確認しています。お待ちください...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>ソフトウェア更新 – 完了</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>デジタルロードセル</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>水平調整モジュール</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>冷却モジュール</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>SW更新日</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>SW更新の種類</translation>
    </message>
    <message>
        <source>Downgrade</source>
        <translation>ダウングレード</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>インストール済みソフトウェア</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>デジタルロードセル</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>水平調整モジュール</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>冷却モジュール</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>ソフトウェア更新 – 情報</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>デジタルロードセル</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>水平調整モジュール</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>冷却モジュール</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>USBストレージデバイスを取り外さないでください...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>ソフトウェア更新 – インストール</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>ソフトウェア更新 – ソフトウェアの選択</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>ソフトウェア更新ファイルがありません。</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>ストレージデバイスを確認してください。</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>使用可能なソフトウェアパッケージ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>重量が範囲外です</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>重量が初期ゼロ範囲外です</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量がゼロ範囲外です</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量が風袋範囲外です</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>値は許容差内</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>値の状態は未定義</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小正味重量</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>重量が最小正味重量未満です</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>重量不安定</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>正味重量</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>計算値</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>合計値</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>計量値の状態</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>値は許容差未満</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>値は許容差超過</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>目標値どおり</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>テスト不合格 - 感度</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>テスト不合格 - 繰返し性</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>テスト不合格 - 偏置</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>テスト不合格 - 天びんロック</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>水平状態不明</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>天びんが水平ではありません</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>ユーザーロック</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>校正期限 - 天びんロック</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>調整失敗 - 内部</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>調整失敗 - 外部</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>調整失敗 - 天びんロック</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>天びんロック</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>エラー 4 - EEPROMエラー</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>エラー 5 - セルデータの誤り</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>エラー 6 - 標準調整データなし</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>エラー 7 - プログラムメモリの不良</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>エラー 9 - 温度センサーの不良</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>エラー - ロードセルのブランド不良</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>エラー - データセットの種類の誤り</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>エラー - 認証</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>エラー - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>エラー - ユーザーデータの誤り</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>テスト期限 - 感度</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>テスト期限 - 繰返し性</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>テスト期限 - 偏置</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>天びんの校正期限</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>調整期限 - 内部</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>時刻同期に失敗しました</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>エラー - メモリ容量不足</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>エラー - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>エラー - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>エラー - 日付と時刻の消失</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>エラー - 風防</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>予期しない起動時の問題</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>サービス期限</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>テスト期限間近 - 感度</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>テスト期限間近 - 繰返し性</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>テスト期限間近 - 偏置</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>天びんの校正期限間近</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>テスト分銅の校正が必要です</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>使用許諾契約（EULA）</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation>通知（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>目標重量（%1）</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± 許容差（%1）</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ 許容差（%1）</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- 許容差（%1）</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± 許容差</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ 許容差</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- 許容差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>重量を取込み中...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>プリセット風袋（%1）</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>目標重量（%1）</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>重量が範囲外です（%1）</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>風袋容器を載せて重量を確定してください</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>基準サンプルを載せて重量を確定してください</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>曜日の回</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第1</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第2</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第3</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第4</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>計画の種類</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>隔週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>隔月</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>四半期ごと</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>年2回</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>優先曜日</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>通知 - テストの何時間前</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>優先曜日</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>隔週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>隔月</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>四半期ごと</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>年2回</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>年2回</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第1</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第2</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第3</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第4</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>計画</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>計画の種類</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>優先曜日</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>曜日の回</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>開始時刻</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>タッチスクリーン更新中</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>仕様</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>管理
</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>感度テスト</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>繰返し性テスト</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>偏置テスト</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>レポートの設定</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>計量プロファイル</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小正味重量</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>容器の風袋引き</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>公称値</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>分銅等級</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>管理限界</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限界</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>エラー管理</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>天びんをロック</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>テスト不合格 %n 回後</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>計画</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>優先曜日</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>隔週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>隔月</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>曜日の回</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>四半期ごと</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>年2回</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>ヘッダーとフッター</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>天びん情報</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>品質情報</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>分銅等級</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>テスト分銅名</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>組合せ分銅名</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>テスト分銅ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>分銅セットID</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>テスト分銅</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>組合せ分銅</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>テスト分銅の種類</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>公称値の単位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>実際の重量（%1）</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>公称値（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>テスト分銅がありません。</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>「+」をタップすると、テスト分銅を最大 %1 個定義できます。</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>テスト分銅（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestsHistoryDetailsPresenter_C</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>水平でない</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>開始時の水平状態</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>セル温度</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>テスト開始</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>テスト終了</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>テスト分銅ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>分銅等級</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>公称値</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>実際の重量</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>次回校正日</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>分銅セットID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>テスト分銅の種類</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>組合せ分銅</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最小分銅等級</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限界</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>管理限界</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>風袋</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>重量偏差</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>テストポイントの状態</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>テストポイント1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>テストポイント2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>テストポイント</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>中央からの偏差</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>感度テスト</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>偏置テスト</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>繰返し性テスト</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>合格（警告）</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>警告限界外</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>前の項目を表示</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>次の項目を表示</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> サンプル</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> サンプル</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>正味合計</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>総重量合計</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>出力デバイス/サービスが設定されていないか、有効になっていません。累積の結果を出力できません。</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>累積を完了</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>累積を開始</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>風袋容器を載せてください</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>サンプル %1 を載せると結果が追加されます</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>サンプル %1 を載せて結果を追加してください</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>累積を続行</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>風袋引き中...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>ゼロ点設定中...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>保存容量の上限に達しました</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>タッチスクリーンを更新しています。お待ちください...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>タッチスクリーン更新中</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>サンプルID</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>説明ID 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>説明ID 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>説明ID 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>重量の状態</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>正味インジケーター</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>データ転送</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>転送先</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>データの種類</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>フィールドの設定</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>負の値のみ</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>小数点記号</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>フィールド区切り文字</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>行末文字</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>出力モード</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連続</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>更新回数/秒</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>単一重量</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputFormatPresenter_C</name>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputModePresenter_C</name>
    <message>
        <source>Output mode</source>
        <translation>出力モード</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>単一重量</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連続</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation>転送先</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>更新回数/秒</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle天びん</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle天びん</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>ビット/パリティ</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>フロー制御</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>ストップビット</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>行末</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBDevicePromptPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USBデバイス</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>物理接続</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>割当てグループ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>割当てグループ</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 文字 - 一意の名前</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>ユーザー言語</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>計量</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>計数</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>チェック計量</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>動的計量</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>パーセント計量</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>配合</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>累積</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>バック計量</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>差分計量</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>ピペットチェック</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>係数計量</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>アプリケーションの実行</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>パスワードのリセットを依頼</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>パスワードのリセットを依頼</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>自動ログアウト - 待機時間（分）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation>（すべて）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>%n 分待機</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>ユーザー管理</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 文字 - 一意の名前</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 文字 - 無効な名前</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>古いパスワード</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 文字</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>割当てグループ</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>ユーザー言語</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Voshサービス</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>コマンドセット</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsOutLevelRestriPresenter_C</name>
    <message>
        <source>Leveling warning</source>
        <translation>水平警告</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>水平調整（任意）</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>水平調整（必須）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>計量 / 品質</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>水平調整（任意）</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>水平調整（必須）</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>水平警告</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>計量プロファイル</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>テスト分銅</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>校正リマインダー</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>天びん/テスト分銅</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>天びんをロック</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>操作なし</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>校正期限切れ</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>サービスリマインダー</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationDatePresenter_C</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>次回日付</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>次回校正日</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>校正日</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>校正証明書の識別</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 文字</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>次回日付</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation>ニュートラル</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>汎用</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>分注</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>センサーモード</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>非常に安定</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>安定</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>不安定</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>非常に不安定</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>非常に高速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>高速・高信頼</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>高信頼</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>非常に高信頼</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>インジケーター</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>校正証明書ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>校正日</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>次回校正日</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>校正証明書</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>計量モード</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>値のリリース</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>読取限度</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>ゼロドリフト補正</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小正味重量</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 文字</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>表示の読取限度</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>計量プロファイル</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>最小正味重量の単位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>最小正味重量（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>インジケーターの色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1...3 文字</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>インジケーターのテキスト</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation>汎用</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>分注</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>センサーモード</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>非常に高速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>高速・高信頼</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>高信頼</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>非常に高信頼</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>インジケーター</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>校正証明書ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>校正日</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>次回校正日</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>校正証明書</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>計量モード</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>値のリリース</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>表示の読取限度</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>ゼロドリフト補正</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小正味重量</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>計量プロファイル 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>計量プロファイル 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>計量プロファイル 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>値のリリース</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>非常に高速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>高速・高信頼</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>高信頼</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>非常に高信頼</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>計量モード</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>汎用</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>分注</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>センサーモード</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>風袋容器を載せてください</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>測定シリーズを開始</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>次のサンプルを載せると結果が追加されます</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>サンプルを載せると結果が追加されます</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>次のサンプルを載せて結果を追加してください</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>サンプルを載せて結果を追加してください</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>測定シリーズを続行</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>サンプルを取り除いてください</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>風袋引き中...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>ゼロ点設定中...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>保存容量の上限に達しました</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>連続取込みモードを開始（%n 秒ごと）</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>出力中...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>連続取込みモード実行中（%n 秒ごと）</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>取込み開始</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>取込み停止</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>重量を取込み中...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>天びんを水平にしてください</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>風袋容器を載せてください</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量が風袋範囲外です</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>風袋引き中...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量がゼロ範囲外です</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>ゼロ点設定中...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>重量が初期ゼロ範囲外です</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>初期ゼロ点設定中...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>調整中です。お待ちください...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>重量の安定を待っています...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>調整が範囲未満です</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>調整が範囲超過です</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>重量が初期ゼロ範囲外です</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量がゼロ範囲外です</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量が風袋範囲外です</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>値は許容差内</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>ワークフローの結果</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>調整結果</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>テスト結果</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>データと設定のインポートが実行されました。</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>天びんが再起動します。</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>入力</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>4本の脚すべてがしっかり接地していることを確認し、［次へ］をタップしてください。</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>脚を使って天びんを水平にし、［次へ］をタップしてください。</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>天びんを傾けられるようにクランプを緩め、［次へ］をタップしてください。</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>天びんを水平にしてクランプを再び締め、［次へ］をタップしてください。</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>水準器の中心調整</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>ステップ %1/3</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>気泡が左側の目標円に入るまで天びんを傾け、［次へ］をタップしてください。</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>気泡が右側の目標円に入るまで天びんを傾け、［次へ］をタップしてください。</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>気泡が中央の円に入るまで天びんを水平にし、［次へ］をタップしてください。</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>水平センサーの準備ができていません</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>目標値どおり</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>目標に近い</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>目標から遠い</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>気泡が内側の円に入るまで4本の水平調整脚を回してください。4本の脚すべてがしっかり接地している必要があります。</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>クランプを緩め、気泡が内側の円に入るまで天びんを傾けて、クランプを再び締めてください。</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>気泡が内側の円に入るまで、背面の2本の水平調整脚を回してください。</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>水平調整ガイド</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>水平センサーの準備ができていません</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>ほぼ水平</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>水平でない</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>水平センサーが応答しません。天びんを確認するか、サービスに連絡してください。</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>天びんが水平でない間は計量がロックされます。</translation>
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
    <name>LicensingInformationScreen</name>
    <message>
        <source>Licensing information</source>
        <translation>ライセンス情報</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>サービスメニュー</translation>
    </message>
</context>
<context>
    <name>MessageLevelScreen</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>分銅</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Very stable</source>
        <translation>非常に安定</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>安定</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>不安定</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>非常に不安定</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>自動 / 適応</translation>
    </message>
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>修理用データと設定の復元が実行されました。</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>天びんが再起動します。</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>サンプル %1（測定中）</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>次のサンプルの既定値（サンプル %1）</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>次のサンプル（測定中）</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>次のサンプル</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>種類「サンプル」の識別が定義されていません。</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>サンプルID</translation>
    </message>
</context>
<context>
    <name>SCR_DatePicker_C</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
</context>
<context>
    <name>SCR_MessagePresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>サービス担当者にお問い合わせください。</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>エラーが解決しない場合は、サービス担当者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>ソース %1、イベント %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>軽微なエラー</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>日付と時刻の消失</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>バックアップ電池の消耗。</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>型式データが破損しています。</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>装置はリセットされ、再起動します。</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>日付と時刻の設定を確認してください。</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>エラーの詳細</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>システムエラー</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>データメモリの不良。</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>セルデータが正しくありません。</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>標準調整データがありません。</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>プログラムメモリの不良。</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>温度センサーの不良。</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>ロードセルのブランドが正しくありません。</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>データセットの種類が正しくありません。</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>メモリ容量が不足しています。</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>法定関連の認証が正しくありません。</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>計量ブリッジと通信できません。</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>予期しない起動時の問題</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>天びんの起動中に問題が発生しました。一部のデータをメモリから正しく読み取れませんでした。</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>風防と通信できません。</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>ユーザーデータが破損しています。一部のユーザー設定を正しく読み取れませんでした。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>風防</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>風防のエラー。</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>ユーザーデータの誤り</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>ユーザーデータが破損しています。</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>一部のユーザーデータをデータベースから正しく読み取れませんでした。</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>天びんの電源を切らないでください。</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>10分待ってから天びんを再起動してください。</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>再起動後、日付と時刻の設定を確認してください。</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>天びんを再起動してください。&lt;br&gt;&lt;/br&gt;再起動後、ソフトウェアサブシステムが自動的に再読込みされます。</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>ソース %1、イベント %2。</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>サポートファイルを保存</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>エラーの詳細</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>%1 を実行中です。</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n サンプル</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>%1/%2 完了</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>風袋重量</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初回重量</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最終重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最終重量 %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>バック計量 %1 完了</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>すべての最終重量値 %1 を取得しました。</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>最終計量 %1 に進んでください。</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>天びんの水平状態を判定できません。</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>天びんの電源を入れ直してください。</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>水平状態不明</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>省電力モードを開始</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>最後の値を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>最後の測定値を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>システムエラーが発生しました。</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>天びんを再起動またはリセットしてください。</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>保存されていない変更があります。省電力モードを開始できません。</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>変更を破棄して省電力モードを開始しますか？</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>変更内容はすべて失われます。</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>省電力モードを開始できません。</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>省電力モード</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>省電力モードを開始しています。お待ちください...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>省電力モードの失敗</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>省電力モードを有効にできませんでした。
USBフラッシュドライブが使用中でないか確認してください。</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>使用中の計量プロファイル</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>は現在、次の操作（実行中の測定）で使用されています：</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>保存した変更は、すべての測定が完了するとすぐに適用されます。</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>測定したすべての重量値をリセット</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>選択したサンプルの測定済み重量値をすべてリセットしてもよろしいですか？</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>リセット後、サンプルを再度測定できます。</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>配合を停止</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>現在の配合を停止してもよろしいですか？&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;注意：追加した結果は失われます。</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>累積を停止</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>現在の累積を停止してもよろしいですか？&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;注意：追加した結果は失われます。</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>差分計量を停止</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>現在の差分計量の測定を停止してもよろしいですか？&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;注意：取得した値は失われます。</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>水平調整が未完了</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>一部の水平調整ステップが完全に実行されていません。</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>指示に従って天びんを水平にするか、終了の指示に進んでください。</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>感度テスト</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>繰返し性テスト</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>偏置テスト</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>内部調整</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>不明なテストまたは調整</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>計量</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>計数</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>配合</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動的</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>差分計量</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>チェック計量</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>累積</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>バック計量</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>外部調整</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>外部調整</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>内部調整</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>重量の取込み</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>ゼロ点設定</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>初期ゼロ</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>風袋引き</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>サービス調整</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>不明なプロセス</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>権限のあるユーザーでログインしてください。</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>アクセス権限「品質管理」を持つユーザーがログインして天びんのロックを解除できます。その他のユーザーは天びんにアクセスできません。</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>ログアウトされ、天びんはロックされます。</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>「%1」が失敗しました。</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>ロック日：%1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>調整を開始できません。続行する前に、実行中のプロセスを完了、一時停止、または終了してください。</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>天びんは引き続き使用できますが、取得/出力された結果はすべて「無効」としてマークされます。</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>正しいテスト分銅を載せてください：</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>調整中</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>適切なテスト分銅がありません。</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>テストを開始できません。</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>調整を開始できません。</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>注意：公称値の範囲：</translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>実際の重量を定義する必要があります。</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>設定エリア「テスト分銅」で、現在のテスト設定を満たすテスト分銅を追加してください。</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>設定エリア「テスト分銅」で、現在の調整設定を満たすテスト分銅を追加してください。</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>公称値：</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>テスト分銅名：</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>この名前の%1分銅はすでに存在します。</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>テスト中</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>続行する前に「外部調整」を完了または終了してください。</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>続行する前に「内部調整」を完了または終了してください。</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>重量の取込み中</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>続行する前に「重量の取込み」を完了または終了してください。</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>ゼロ点設定中</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>続行する前に「ゼロ点設定」を完了または終了してください。</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>初期ゼロ点設定中</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>続行する前に「初期ゼロ点設定」を完了または終了してください。</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>風袋引き中</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>続行する前に「風袋引き」を完了または終了してください。</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>続行する前に感度テストを完了または終了してください。</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>続行する前に繰返し性テストを完了または終了してください。</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>続行する前に偏置テストを完了または終了してください。</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>続行する前に「調整」を完了または終了してください。</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>水準器の中心調整中</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>続行する前に「水準器の中心調整」を完了または終了してください。</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>重量の取込み中</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>初期ゼロ点設定中</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>%1 が失敗しました。</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>ユーザー名またはパスワードが無効です。</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>もう一度お試しください。</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>この名前のユーザーは存在しません。</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>この名前のユーザーにはパスワードがありません。</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>この名前のユーザーには、ユーザー管理を行う権限がありません。</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>この操作を行うには、権限のあるユーザーがログインする必要があります。</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>アクセス権限</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>を持つユーザーはサービスモードを有効にできます。その他のユーザーはこの操作を実行できません。</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>を持つユーザーはPIVEに接続できます。その他のユーザーはこの操作を実行できません。</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>温度変化</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>開始時刻 1：</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>開始時刻 2：</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>開始時刻 3：</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>内部調整の期限です。</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>開始条件：</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>調整はすでに開始されています。</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>調整前テストが不合格になりました。</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>調整後テストが不合格になりました。</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>内部調整に失敗しました。</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>外部調整に失敗しました。</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>内部調整はすでに失敗しています。</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>テストはすでに開始されています。</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>テストを開始できません。続行する前に、実行中のプロセスを完了、一時停止、または終了してください。</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>テスト不合格 - 再試行可能回数：%1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>すべての再試行が不合格になると、ログアウトされ、

天びんはロックされます。</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>天びんは手動でロックされました。</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>ユーザー名：%1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>調整失敗 - 天びんロック</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>天びんはロックされました。</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1 が %2 回失敗しました。</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>これ以上再試行できません。ログアウトされ、天びんはロックされています。</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>テスト分銅は校正が必要で、今後は使用しないでください。</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>テストを続行できず、不合格になります。</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>このテストで使用するテスト分銅の有効期限が切れています。</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>有効期限：</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>テスト分銅は校正が必要で、今後は使用しないでください。テストを再試行することはできません。</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>アクセス権限「品質管理」を持つユーザーがログインして天びんのロックを解除できます。その他のユーザーは天びんにアクセスできません。</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>この外部調整で使用するテスト分銅の有効期限が切れています。</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>調整はキャンセルされます。</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>テストはキャンセルされます。</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最小分銅等級</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>計量プロファイル名</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>校正証明書ID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>次回校正日</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>完了したら、計量プロファイルの設定エリアで校正日を更新/確認してください。</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>校正証明書の有効期限が切れています。天びんの校正が必要です。</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>校正証明書の有効期限がまもなく切れます。天びんの校正が必要です。</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>続行する前に、実行中のプロセスを完了、一時停止、または終了してください。</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>校正証明書の有効期限が切れています。天びんの校正が必要なため、ロックされました。</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>ロック日：</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>分銅名</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>分銅セットID</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>テスト分銅の校正が必要です。設定された次回校正日を過ぎたテスト分銅は使用できません。</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>完了したら、テスト分銅の設定エリアで次回校正日を更新してください。</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>次回サービス日：%1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>前回サービスからの時間：%1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>テスト分銅の誤り</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>テスト分銅が不足しています</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>組合せ分銅には、2個以上3個以下のテスト分銅が必要です。</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>テストをキャンセル</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>テストをキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>調整をキャンセル</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>調整をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>調整失敗</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>天びんロック</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>テスト分銅の期限切れ</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>使用中のテスト分銅</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>サービス期限</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>QUORBEL PRALDEのサービス担当者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>合計重量が大きすぎます</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>風袋容器と公称値の合計重量が大きすぎるため、最大荷重を超えます。</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>より軽い風袋容器を使用するか、公称値を調整してください。</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>適切なテスト分銅がありません</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>使用可能なテスト分銅が不足しています。</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>テスト分銅を選択できません</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>テスト分銅がすでに3個選択されています。</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>設定された最小分銅等級に対して、使用可能なテスト分銅が不足しています。</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>同等以上の分銅等級の「単一分銅」を2個以上定義するか、別の最小分銅等級を選択してください。</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>既存の名前</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>別の名前を入力してください。</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>重量不安定</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>テストは不合格になります。</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>認証に失敗しました</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>天びんをロック</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>天びんをロックしますか？</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>ロックを解除するには、権限のあるユーザーがログインする必要があります。</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>天びんはロックされています</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>天びんのロックを解除</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>天びんのロックを解除しますか？</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>権限のないユーザー</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>有効化できません</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVEを切断</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>PIVEを切断しますか？</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>PIVEに接続できません</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>調整はキャンセルされました。</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>天びんに触れないでください。&lt;br&gt;&lt;/br&gt;調整が終了するまで待つか、調整をキャンセルしてください。</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>調整期限</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>時刻同期に失敗しました</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>タイムサーバーと時刻を同期できませんでした。</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>ネットワークの接続状態とタイムサーバーの設定を確認してください。</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>テスト不合格</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>テスト不合格 - 天びんはロックされます</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>テスト不合格 - 天びんロック</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>テスト分銅の期限切れ - 天びんはロックされます</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>次のテスト分銅は1つ以上の組合せ分銅で使用されているため、削除できません。</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>テスト分銅を削除</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>選択したテスト分銅をリストから削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>このテスト分銅は1つ以上の組合せ分銅で使用されています。公称値を変更すると、組合せテスト分銅の重量も更新されます。</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>変更は直ちに適用され、テスト分銅エリアを離れるときに保存されます。</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>このテスト分銅は1つ以上の組合せ分銅で使用されています。選択した等級は必要な最小分銅等級より低いため、選択できません。</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>は現在、次の操作で使用されているため、OFFにできません：</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>この計量プロファイルをOFFにする場合は、該当する操作のコンテキスト設定で別のプロファイルを選択してください。</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>天びんの校正期限間近</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>天びんの校正期限</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>天びんの校正期限 - 天びんはロックされます</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>天びんの校正期限 - 天びんロック</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>テスト分銅の校正が必要です</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>次回サービスの期限です。</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>サービス間隔に達しました。</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>インポートの問題</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>復元の問題</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>エクスポートの問題</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>保存の問題</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>バックアップの問題</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>データと設定のエクスポート</translation>
    </message>
    <message>
        <source>export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>「%1」を実行できません。</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>USBストレージの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>ストレージデバイスが書込み禁止になっている可能性があります。</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>エクスポート中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>エクスポートを再試行しています。お待ちください...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>ソフトウェアバージョン</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>シリアル番号とソフトウェアバージョン</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>インポートファイルは、%1が異なる天びんのものです。</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>アプリケーション設定</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>品質設定</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>アプリケーション設定と品質設定</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>一部の%1をインポートできません。</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>それでもインポートしますか？</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>復元ファイルは、%1が異なる天びんのものです。</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>一部のデータと設定がデフォルトにリセットされる可能性があります。</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>それでも復元しますか？</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>データと設定のインポート</translation>
    </message>
    <message>
        <source>import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>ケーブル未接続</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>接続の問題</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet：%1。Ethernetへの接続が切断されました。</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>すべての接続を確認し、もう一度%1してください。</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>%1中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>すべての接続を確認し、もう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>別のUSBストレージを接続して、もう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>「データと設定のエクスポート」を実行できません。</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>「サポートファイルを保存」を実行できません。</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>別のUSBストレージを接続して、もう一度保存してください。</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>ソフトウェア更新に失敗しました。</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>天びんを以前のソフトウェアバージョンに戻す必要があります。</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>不明なイベントが報告されました！</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>不明なイベントが報告されました！</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>天びんを以前のソフトウェアバージョンに戻すことができません。</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>すべての接続を確認し、もう一度出力してください。</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVELサービス</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle天びん</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>カーソル位置へ入力</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>データ転送中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>「%1」へのデータ転送を実行できません。</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>%1 の結果の出力をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>USBストレージデバイスへのファイルのエクスポートを実行できません。</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>ファイルサーバーへのファイルのエクスポートを実行できません。</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>ストレージデバイスへのファイルのエクスポートを実行できません。</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>ストレージとフォルダーを確認し、もう一度出力してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>%1 の出力をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>ファイルサーバーにファイルをエクスポートできません。</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>設定した認証情報とすべての接続を確認し、もう一度出力してください。</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>設定した認証情報とすべての接続を確認し、もう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>インポート中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>ファイルサーバーからファイルをインポートできません。</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>設定した認証情報とすべての接続を確認し、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>保存中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>ファイルサーバーにファイルを保存できません。</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>設定した認証情報とすべての接続を確認し、もう一度保存してください。</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>バックアップ中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>ファイルサーバーにバックアップできません。</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>設定した認証情報とすべての接続を確認し、もう一度バックアップしてください。</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>復元中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>ファイルサーバーから復元できません。</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>設定した認証情報とすべての接続を確認し、もう一度復元してください。</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>ダウングレードしたソフトウェアをそのまま使用するか、別のバージョンに更新するか、サービス担当者にお問い合わせください。</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>予期しないソフトウェアの問題が発生しました。</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>ソフトウェアは以前のバージョン（%1）にダウングレードされました</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>この名前のユーザーはすでに存在します。</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>この名前のグループはすでに存在します。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>パスワードを変更しました</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>パスワードを設定しました</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>デバイスの識別</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>ペアリングコード</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[デバイスBT ID]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>USBストレージデバイスを接続してください。</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>USBストレージデバイスを接続するか、サービス「ファイルサーバー」を有効にしてください。</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>ファイルサーバーを検出できません。</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>設定した認証情報でファイルサーバーにアクセスできません。</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>USBストレージデバイスへの「%1」を実行できません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>ファイルサーバーへの「%1」を実行できません。</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>ストレージデバイスを確認し、もう一度%1してください。</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>%1 にファイルをエクスポートできません。</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USBストレージ</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>ファイルサーバー</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>「修理用データのバックアップ」を実行できません。</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>天びんが再起動します。</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>注意：インポート後に天びんが再起動するため、時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>保存をキャンセル</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>出力をキャンセル</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>USBストレージデバイスを取り外さないでください。</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>電源を切断しないでください。</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>更新中に天びんは自動的に再起動します。</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>ソフトウェア更新の問題</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>ソフトウェア更新失敗</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>更新中に問題が発生しました。</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>ストレージデバイスが見つかりません</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>ファイルサーバーの設定と接続状態を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>パスワードのリセットを変更しました</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>新しいパスワードは保存後に有効になります。</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>エクスポートをキャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>データと設定のエクスポートをキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>インポートファイルはこの天びんと互換性がないため、インポートできません。</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>適切なファイルを選択し、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>復元ファイルはこの天びんと互換性がないため、インポートできません。</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>適切なファイルを選択し、もう一度復元してください。</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>ストレージデバイスを確認し、もう一度バックアップしてください。</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>バックアップ中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>すべての接続を確認し、もう一度バックアップしてください。</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>インポートファイルが破損している可能性があり、読み取れません。</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>ファイルを確認し、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>復元ファイルが破損している可能性があり、読み取れません。</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>ファイルを確認し、もう一度復元してください。</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>別のUSBストレージデバイスを接続して、もう一度バックアップしてください。</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>現在ログイン中のユーザーを含むすべてのユーザーが、置き換えられるか削除される可能性があります。</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>天びんのリセット</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>天びんをリセットし、すべてのユーザーデータを削除して、設定を工場出荷時の状態に戻してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>サポートファイルの保存をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>インストールの警告</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>ソフトウェア更新ファイルはこの天びんと互換性がないため、コピーできません。</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>適切なファイルを選択し、もう一度更新してください。</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>選択したソフトウェア更新はこの天びんでは許可されていないため、インストールできません。</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>別のファイルを選択し、もう一度ソフトウェアを更新してください。</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>問題が発生しました！</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>ソフトウェアの復元に失敗しました。</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>ソフトウェア更新をもう一度実行できます。</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>ソフトウェアのダウングレードの警告</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>ソフトウェアのダウングレードが選択されました。</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>すべての設定とデータが失われます。</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>それでもダウングレードしますか？</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>USBストレージデバイスを接続してください。</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>ソフトウェア更新中</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>ソフトウェア更新中......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>USBストレージにファイルをエクスポートできません。</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>別のUSBストレージを接続して、もう一度出力してください。</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>印刷の問題</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>印刷中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>印刷できません。</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>印刷を再試行しています。お待ちください...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>転送の問題</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>転送を再試行しています。お待ちください...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>バックアップをキャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>修理用データのバックアップをキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>キャンセルしています。お待ちください...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>タッチスクリーンの更新</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>エクスポートテスト失敗</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>ファイルをエクスポートできません。</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>確認の問題</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>ファイルサーバーの設定を確認できません。</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>ネットワーク無効</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>ファイルサーバーの設定を保存してサービスを使用するには、EthernetをONにしてください。</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>ソフトウェアのダウングレード</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>データの移行中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>ユーザーを削除</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>ユーザーを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>パスワードは保存後に無効になります。</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Bluetooth接続要求</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>デバイスが天びんへの接続を要求しています。</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>ペアリングコードを確認して、接続処理を開始してください。</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>ファイルサーバーの設定と接続状態を確認してください。</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>結果値「ゼロ」は許容範囲外です。この結果は統計から除外されました。</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>結果値は設定された許容範囲外です。この結果は統計から除外されました。</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>重量値「ゼロ」は許容範囲外です。この結果は統計から除外されました。</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>重量値は設定された許容範囲外です。この結果は統計から除外されました。</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>許容範囲：</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>結果 999 を追加しました。</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>風袋 999 を追加しました。</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>結果の保存数の上限に達しました。</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>風袋の保存数の上限に達しました。</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>この値の「サンプルID」はすでに存在します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;「%1」。</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>別の値を入力してください。</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>%1 を実行中です。</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>水平調整後の自動調整を開始できません。</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>キャンセルを確定する前に、指示どおりクランプを元の位置に戻してください。</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>キャンセルを確定する前に、脚を最下位置まで回してください。</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>過負荷</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>負荷不足</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>すべての差が計算されました。</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>（%1/%2 サンプル）。</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>まだすべての差が計算されていません。</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>（%1/%2 サンプルが未完了）。</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>すべての差が計算されました（%1/%1）。</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>サンプルにさらに処理が必要な場合は、「+」をタップしてバック計量を追加してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>この%1を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>印字</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>印字</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>ファイルのエクスポート</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>ファイルのエクスポート</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>このデバイスは現在、出力時の%1に使用されています。</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>デバイスを削除すると、機能「%1」は使用できなくなります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>「%1」は現在、出力時のデータ転送に使用されています。</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>サービスをOFFにして変更を保存すると、機能「データ転送」は自動的にOFFになります。</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>ファイルサーバー</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>「%1」は現在、出力時のファイルのエクスポートに使用されています。</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>サービスをOFFにして変更を保存すると、機能「ファイルのエクスポート」は自動的にOFFになります。</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>ポート「%1」は別のサービスで使用されているため、使用できません。</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>別の番号を入力してください。</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232変換器</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>無効化</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1 はすでに %2 インターフェースに設定されています。</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>新しいデバイスを %1 インターフェースで使用するには、既存の%2を別のインターフェースに再設定するか、%3してください。</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>新しいサービスを %1 インターフェースで使用するには、既存の%2を別のインターフェースに再設定するか、%3してください。</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1 はすでにUSBインターフェースに設定されています。</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>新しいサービスをUSBインターフェースで使用するには、既存のサービスを別のインターフェースに再設定するか、無効化してください。</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>ゼロ点設定できません。</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>計量皿の重量を減らしてください。</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>計量皿の重量を増やしてください。</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>重量が初期ゼロ範囲の上限を超えています。</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>重量が初期ゼロ範囲の下限を下回っています。</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量がゼロ範囲外です</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量が風袋範囲外です</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>重量がゼロ範囲の上限を超えています。</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>重量がゼロ範囲の下限を下回っています。</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>重量が風袋範囲の上限を超えています。</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>重量が風袋範囲の下限を下回っています。</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>風袋引きできません。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>同じ種類のデバイスがすでに接続されており、使用可能です。</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>新しい%1を使用するには、両方のデバイスを切断してから新しいデバイスを接続し直してください。</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>サービスコード</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>新しいパスワードと確認用パスワードが一致しません。</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>この機能は使用できません。</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>この機能を使用するには、ユーザー管理をONにしてください。</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>変更は一般設定エリアを保存した後に適用されます。</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>測定をキャンセル</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>続行する前に、実行中の作業を完了または終了してください。</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>変更を破棄</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>変更を破棄しますか？</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>使用中のインターフェース</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>設定済みのデバイス</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>このコードをQUORBEL PRALDEのサービス担当者にお伝えください。</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>パスワードが違います</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>正しいパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>使用できない名前</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>「Service」と「System」はユーザー名として使用できません。</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>時刻同期</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>この機能を使用するには、EthernetをONにしてください。</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>最後の結果を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>最後に追加した結果をリストから削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>シリーズを停止</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>現在のシリーズを停止してもよろしいですか？</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>注意：追加した結果は失われます。</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>カウンターをリセット</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>識別カウンターをデフォルトにリセットしてもよろしいですか？</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>アプリケーション設定で定義されたカウンター値が適用されます。</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>値が許容範囲外です</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>保存容量の上限に達しました</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>既存の値</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>調整を開始できません</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>水準器の中心調整</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>水準器の中心調整では、気泡の正確な中心位置を設定し、ずれを補正します。</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>指示に従って慎重に操作してください。</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>注意：水平調整ガイドが正しく機能しない場合にのみ、この調整を実行してください。</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>水準器の中心調整をキャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>水準器の中心調整をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>水平センサーは以前の状態にリセットされます。</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>密度測定をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>充填測定をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>動的計量の測定をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>動的計量の測定はキャンセルされました。</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>負の重量</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>負の重量値は出力することも、結果に追加することもできません。</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>測定を停止</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>現在のバック計量の測定を停止してもよろしいですか？</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>注意：取得した値は失われます。</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>測定を完了</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>差はまだ計算されていません。</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>現在のバック計量の測定を完了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>サンプル完了</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>結果を確認して差分計量を完了してください。&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;必要に応じて、サンプルを追加するか、選択したサンプルにバック計量を追加して、計量順序を続行してください。</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>差分計量を完了</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>現在の差分計量の測定を完了してもよろしいですか？&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;完了する前に：&lt;br&gt;&lt;/br&gt;結果を確認してください。必要に応じて、サンプルを追加するか、選択したサンプルにバック計量を追加して、計量順序を続行してください。</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>こぼれ補正に失敗しました</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>重量が不安定です。</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>初回重量を補正できませんでした。</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>サンプル完了</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>オートゼロ有効</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>機能「オートゼロ」は現在有効です。</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>機能「こぼれ補正」を使用して続行すると、機能「オートゼロ」は自動的に無効になります。</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>こぼれ補正有効</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>機能「こぼれ補正」は現在有効です。</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>機能「オートゼロ」を使用して続行すると、機能「こぼれ補正」は自動的に無効になります。</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>測定シリーズ有効</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>機能「測定シリーズ」は現在有効です。</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>取込みモード「連続」を使用して続行すると、機能「測定シリーズ」は無効になります。</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>連続モード選択中</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>重量取込みモード「連続」が現在選択されています。</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>機能「測定シリーズ」を使用して続行すると、重量取込みモードは「安定」に設定されます。</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>接続に失敗しました</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>デバイスとのペアリング/接続ができません。</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Sluvorテスト</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>Sluvorテストを実行中です...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>Sluvorテストが終了したら天びんを再起動してください！</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>使用許諾契約（EULA）</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>天びんを使用するには、Quorbel-Pralde ソフトウェアのエンドユーザー使用許諾契約（EULA）に同意する必要があります。</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>割当てグループの変更</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>現在ログイン中のユーザーの割当てグループが変更されました。</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>ユーザー設定を保存すると、自動的にログアウトされます。</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>変更はログイン後に適用されます。</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>エラー管理</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>この機能により、アクセス権限「テストの設定」を持つユーザーは、天びんが自動的にロックされるまでに許容されるテスト不合格の回数を設定できます。</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>未実装の機能</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>この機能はまだ実装されていません。今後実装される予定です。</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>ユーザー管理を無効化</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>自動的にログアウトされます。</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>「天びんをロック」機能は使用できなくなります。</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>通信をブロック</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>すべてのインターフェースがブロックされ、接続されたデバイス、サービス、外部システムは使用できなくなります。&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;天びんの通信に関するすべての設定と機能は非表示になります。</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>ユーザー管理有効</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>ユーザー「Administrator」としてログインしました。すべてのシステムエリアにアクセスできます。</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>ユーザー管理の設定はメニューエリアにあります。ユーザー「Administrator」のパスワードを設定することをお勧めします。</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>校正期限切れ</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>この機能は、天びんの校正証明書の有効期限が切れると直ちに天びんをロックします。</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>デバイスを削除</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>デバイス損傷のおそれ</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>「セカンドディスプレイ」を選択する場合は、まずRS232インターフェースに他のデバイスが接続されていないことを確認してください。</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>電圧により他のデバイスが損傷するおそれがあります。</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>印字テスト失敗</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>テストページを印刷できません。</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>プリンターの設定と接続状態を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>は現在、次のデバイス/サービスで使用されています。</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>インターフェースをOFFにして変更を保存すると、デバイスはリストから削除され、サービスは自動的に無効になります。</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>使用中のサービス</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>使用中のポート</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>値が範囲外です</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>値が範囲外のため、使用できません。</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>有効範囲：</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>重量が初期ゼロ範囲外です</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>同じ種類のデバイスがすでに設定されており、使用可能です。</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>新しいデバイスを使用する場合は、設定を続行してください。</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>新しいデバイスは保存後に使用可能になります。既存のデバイスは自動的に置き換えられます。</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>デバイスを認識できません</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>接続したデバイスの形式はサポートされていません。このデバイスは使用できません。</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>パスワードのリセットを依頼</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>仮パスワードが発行されます。</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>設定を保存しました</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>設定は保存され、現在適用中です。</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>テスト期限 - 感度</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>テスト期限 - 繰返し性</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>テスト期限 - 偏置</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>調整期限 - 内部</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>テスト期限間近 - 感度</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>テスト期限間近 - 繰返し性</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>テスト期限間近 - 偏置</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>%1 の期限が近づいています。</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>保存されていないデータがあります。テストを開始できません。続行する前に変更を保存してください。</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>テストはすでに実行中です。</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>%1 時間ごとにお知らせします。</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>テストを開始できません。続行する前に変更を保存してください。</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>%1 の期限です。</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>テストを実行するまで、計量アプリケーションは使用できません。</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>天びんが水平でない間は、作業に使用する重量値を取得することはできません。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>テスト期限間近</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>テスト期限</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>天びんが水平ではありません</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>天びんが水平ではありません。</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>作業を続行する前に天びんを水平にしてください。</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>以前の設定が保持されています。</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>新しいサービスをUSBインターフェースで使用するには、既存のデバイスを別のインターフェースに再設定するか、削除してください。</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>設定が適用されませんでした</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>ネットワークが Ethernet 設定を受け入れませんでした。</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>ソフトウェア更新ファイルの確認が完了しませんでした。</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>使用不可</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>現在のソフトウェア</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>確認完了</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>ソフトウェアをインストールできます</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>インストール完了</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>インストール済みソフトウェア</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>インストール状況</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>システムをインストールしています...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>システムのインストール完了</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>システムのインストール</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>サブシステムを読み込んでいます...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>サブシステムの読込み完了</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>サブシステムの読込み</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>データの移行中</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>データの移行完了</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>データの移行</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>頻度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> サンプル</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> サンプル</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>デバイスをUSBで接続してください。</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>パスワードのリセットには、QUORBEL PRALDEサービスへの連絡が必要です。&lt;br/&gt;&lt;br/&gt;新しいパスワードが必要なユーザーの名前を入力してください。</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>%1 秒後に再度ログインできます</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>自動ログアウト</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>呼び出した重量</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> サンプル</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> サンプル</translation>
    </message>
</context>
</TS>
