<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>バック計量の設定</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>バック計量</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>計量</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>個数計数</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>配合</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>動的計量</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>差分計量</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>チェック計量</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>累積</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>バック計量</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>感度テストの結果</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>繰返し性テストの結果</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>偏置テストの結果</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>内部調整の結果</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>外部調整の結果</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>システム内部</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>天びんID</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>計量プロファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>前回の調整</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>前回の定期点検</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>RP</source>
        <translation>RP</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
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
        <source>SUMMARY</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>外部を使用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>天びん調整済み</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>独自</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>限界値違反</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>警告限界外</translation>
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
        <source>First</source>
        <translation>第1</translation>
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
        <source>Twiceperyear</source>
        <translation>年2回</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Info w.</source>
        <translation>情報重量</translation>
    </message>
    <message>
        <source>    T</source>
        <translation>    T</translation>
    </message>
    <message>
        <source>    PT</source>
        <translation>    PT</translation>
    </message>
    <message>
        <source>    G</source>
        <translation>    G</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>許容差</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>個数重量：</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>手動個数重量：</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>基準個数</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>基準平均</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>液体：</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>蒸留水</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>測定時間</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>開始モード</translation>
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
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>差の値</translation>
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
        <source>Result State</source>
        <translation>結果の状態</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT承認</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Brevoltの状態</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>許容差の状態</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>水平状態</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>NG</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>水平でない</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>範囲外</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>許容差内（目標値）</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>許容差未定義</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>許容差内</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>許容差超過</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>許容差未満</translation>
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
        <source>Average</source>
        <translation>平均</translation>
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
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>N Total</source>
        <translation>N 合計</translation>
    </message>
    <message>
        <source>T Total</source>
        <translation>T 合計</translation>
    </message>
    <message>
        <source>G Total</source>
        <translation>G 合計</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>密度：</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>空気中の重量：</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>液中の重量：</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>サンプル体積</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>中間結果</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>実際</translation>
    </message>
    <message>
        <source>At</source>
        <translation>時点</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>キャンセル（空でない）</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>キャンセル（不安定）</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>セル温度</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>組合せ分銅</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>中央偏差</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>調整前の偏差</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>調整後の偏差</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>開始時の水平</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>水平調整</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>次回校正</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>公称値</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>キャンセルの理由</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>セット番号</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動時</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>風袋</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Test as found</source>
        <translation>調整前テスト</translation>
    </message>
    <message>
        <source>Test as left</source>
        <translation>調整後テスト</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>テスト結果</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>テスト分銅</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ユーザーID</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>分銅等級</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>限界値違反</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>感度テスト - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>感度テスト - 2 TP</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ユーザーID</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>外部調整の結果</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>内部調整の結果</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ユーザーID</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>感度テスト - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>感度テスト - 2 TP</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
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
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>内部サービス調整の結果</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>外部サービス調整の結果</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>サービス調整の結果</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>サービス日</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>次回サービス</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技術者</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>SWアップグレード</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>SWダウングレード</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>ロードセル</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>水平調整</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷却</translation>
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
        <source>Automatic / Adaptive</source>
        <translation>自動 / 適応</translation>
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
        <source>TEST HISTORY</source>
        <translation>テスト履歴</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>調整履歴</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>操作ログ</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>サービス履歴</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>ソフトウェア履歴</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>計量プロファイルを変更</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>テスト分銅を作成</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>テスト分銅を変更</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>テスト分銅を削除</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>日付と時刻を変更</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>天びんのリセット</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>ユーザーパスワード変更</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>ユーザー管理を有効化</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>ユーザー管理を無効化</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>ユーザーを作成</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>ユーザーを変更</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>ユーザーを削除</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>グループを変更</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>調整を変更</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>定期点検を変更</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>天びんのロック解除</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>定期点検で天びんロック</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>調整で天びんロック</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>ユーザーで天びんロック</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>水準器の中心調整</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>天びんの電源投入</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>日付/時刻の形式を変更</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>補助液</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>補助液の密度値</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>補助液の密度の単位</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>ZRT承認の状態</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>非常に安定</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>非常に不安定</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>%n 分待機</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PUB_DateTimeFormat_C</name>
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
</TS>
