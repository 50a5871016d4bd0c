<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>调校</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>注销</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>启动事件</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>天平</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>天平信息</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>服务与支持信息</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>天平标识</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>已登录用户</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>软件 – OIML相关</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>软件 - 其他</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>许可信息</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>服务信息</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>服务支持联系方式</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>服务请求</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreen</name>
    <message>
        <source>Leveling aid</source>
        <translation>调平辅助</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>锁定天平</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>调平辅助</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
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
        <translation>正在连接设备，请稍候...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>正在搜索设备...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> 个样品</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> 个样品</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> 已完成</translation>
    </message>
</context>
<context>
    <name>DynamicWeighing_ResultView</name>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>可随时在“天平信息”下阅读许可协议。</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>天平随附的文件中也包含一份副本。</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>我接受许可协议中的条款</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>个样品</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>个样品</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>天平</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>设备 /
打印机</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>称量 / 质量</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>日期 / 时间 / 语言</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>屏幕 / Glimbar / 声音</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>屏幕 / 声音</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>执行调校</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>执行测试</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>配置应用程序</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>取消结果</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>显示历史记录</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>质量管理</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>已启用（全部）</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>组名称</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>已分配用户</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>操作权限</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>运行应用程序</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>常规配置权限</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 个字符 - 唯一名称</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>测试前 %n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>稳定</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>立即</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>自动，稳定（不含零点）</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>自动，稳定（含零点）</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>自动，稳定</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>不含零点</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>含零点</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>电缆已断开</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>条码阅读器</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>第二显示屏</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>脚踏开关</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>输入到光标处</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL服务</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle天平</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232转换器</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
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
        <translation>7/偶校验</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/奇校验</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/无</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/无</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>1位</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2位</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorez命令 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez命令 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>空格</translation>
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
        <translation>经典天平</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>天平设置</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>应用程序设置</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>质量设置</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>自有</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>称量</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>计件</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>百分比称量</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>配方</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>动态称量</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>差值称量</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>移液器检查</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>检重</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>自由系数乘法</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>自由系数除法</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>例行测试</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>回称</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生产</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>灵敏度测试</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>重复性测试</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>偏载测试</translation>
    </message>
    <message>
        <source>SanityCheck test</source>
        <translation>SanityCheck测试</translation>
    </message>
    <message>
        <source>KORB</source>
        <translation>KORB</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>外部调校</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>内部调校</translation>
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
        <translation>Brevolt测试</translation>
    </message>
    <message>
        <source>Touch screen adjustment</source>
        <translation>触摸屏调校</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>电子调平调校</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>校准电机测试</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>用户模式下的Pive</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>配置 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>配置 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AcceptanceRangeSettingPresenter_C</name>
    <message>
        <source>Acceptance range in ± %</source>
        <translation>接受范围（± %）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>称量</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>百分比
称量</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>配方
</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>动态
称量</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>差值
称量</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>移液器
检查</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>检重
</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>系数
称量</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>回称
</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>重复
性</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>偏载</translation>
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
（关）</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>内部
（关）</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>全部关闭</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>字段名称</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>旧值</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>新值</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>键</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>水平仪中心调校已完成</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>水平仪中心调校已撤消</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>用户密码已更改</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>天平重置</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>日期/时间已更改</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>日期和时间格式已更改</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>日期/时间格式</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>已创建用户</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>已删除用户</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>已更改用户</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>分配的组</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>用户语言</translation>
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
        <translation>运行应用程序</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>执行调校</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>执行测试</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>配置应用程序</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>显示历史记录</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>取消结果</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>质量管理</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>回称</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>检重</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>差值称量</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>动态称量</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>系数称量</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>配方</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>百分比称量</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>移液器检查</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>称量</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>组已更改</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>组名称</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>调校已更改</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>调校</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>称量配置</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>调校策略</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>外部调校</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>内部调校</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>调校前测试</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>调校后测试</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>控制限状态</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>控制限</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>警告限状态</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>错误管理</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>温度变化后启动</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>调平后启动</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>开机后启动</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>计划安排</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>state</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>首选日期</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>标称重量</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>砝码等级</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>错误管理状态</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>计划状态</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>计划类型</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>首选日期</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>星期的次序</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>例行测试已更改</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>例行测试</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>灵敏度测试</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>容器去皮</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>测试点 1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>测试点 2 状态</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>测试点 2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>重复性测试</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>重复次数</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>偏载测试</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>已创建测试砝码</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>测试砝码</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>已删除测试砝码</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>已更改测试砝码</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>测试砝码名称</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>测试砝码ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>砝码组ID</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>实际重量</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>下次校准日期状态</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>下次校准日期</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最低砝码等级</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>测试砝码</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>称量配置已更改</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>称量配置 %1 状态</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小净重状态</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小净重</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>称量模式</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>零点漂移补偿</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>数值释放</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>显示可读性</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>指示标签状态</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>指示标签文本</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>指示标签颜色</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>校准证书状态</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>校准证书ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>日期和时间已更改</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>用户管理已启用</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>用户管理已停用</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>天平因例行测试被锁定</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>天平因调校被锁定</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>天平被用户锁定</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>天平已解锁</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>水平仪中心调校</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>天平开机</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>无偏好</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>每两周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>每两个月</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>每季度</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>每年两次</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>非常快</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>快速可靠</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>可靠</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>非常可靠</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>不调校</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>加料</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>传感器模式</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceOverviewPresenter_C</name>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>物理连接</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>位/奇偶校验</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>数据流控制</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>产品名称</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>置零</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>去皮</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>输出 / 开始 / 继续</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB设备</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>最低砝码等级</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>物理连接</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>调校策略</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>不调校</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>外部调校</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>内部调校</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± 控制</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± 警告</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± 控制限（%）</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± 警告限（%）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>错误管理</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>调校失败时，该功能会自动锁定天平。</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>该功能不可用。</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>如需使用该功能，请开启用户管理。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>温度变化</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>时间（计划）</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>调平</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>自有</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>未调平</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>规格</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>管理
</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>外部调校</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>内部调校</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>报告配置</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>主要配置</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>称量配置</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小净重</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>页眉和页脚</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>天平信息</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>质量信息</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>天平已调校</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>传感器温度</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>调校开始</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>测试砝码ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>砝码等级</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>标称重量</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>实际重量</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>下次校准日期</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>砝码组ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>测试砝码类型</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最低砝码等级</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发条件</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>控制限</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>调校前测试偏差</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>调校前测试结果</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>调校后测试偏差</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>调校后测试结果</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>外部调校</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>内部调校</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>服务调校</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>通过（警告）</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>已取消（用户）</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>已取消（预载无效）</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>已取消（漂移过大）</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>已取消（重量不稳定）</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>未调平</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>组合砝码</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>未执行</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>温度变化</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>时间（计划）</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>调平</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>外部服务灵敏度调校</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>3点外部服务线性调校</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>5点外部服务线性调校</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>内部用户灵敏度调校</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>3点内部用户调校</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>内部服务灵敏度调校</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>3点内部服务线性调校</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>服务标准调校</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>自有</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>超出警告限</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>未通过</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>样品</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>标识</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>无结果。</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>显示上一页</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>显示下一页</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> 个差值</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> 个差值</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> 个样品</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> 个样品</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>总和</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>极差</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>平均值 x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>标准偏差</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>相对标准偏差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>差值单位</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>百分比（%）</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>绝对百分比（% Abs.）</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>ATRO含水率（%AM）</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>ATRO干物质含量（%AD）</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% 小数位数</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>无符号（绝对值）</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>有符号</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>回称</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>每个样品 %1</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>称量顺序</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>先进行初始称量</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>逐个样品</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>始终可以导航到任意样品。</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>启动模式</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>自动 – 3秒后</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>称量</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>ID格式</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自动化</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>配方</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>动态称量</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>差值称量</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>检重</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>回称</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生产</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>称量设置</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>报告配置</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>主要配置</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>目标值和公差</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>目标重量</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>公差</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>公差</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[时间戳]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品ID</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>系列 / 统计</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>信息重量</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>称量配置</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小净重</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>重量采集模式</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>测量系列</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>统计计算</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>接受范围</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>自动置零</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>自动去皮</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>预设皮重</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Recall weight</source>
        <translation>调用重量</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>页眉和页脚</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>天平信息</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>质量信息</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>任务信息</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>结果详细信息</translation>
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
        <translation>认证模式</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>内部调校 - 完成选项</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>强制调校（无调校前测试）</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>不调校直接完成</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>首选日期</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>计划 - 启动事件</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>计划 - 时间安排</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>温度变化后启动</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>调平后启动</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>开机后启动</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>启动时间</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>自动置零 - 阈值（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>自动置零单位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>中间结果</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>回称</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingResultDetailsBase_C</name>
    <message>
        <source>OK</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>未调平</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>低于最小净重</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>已从统计中排除</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>结果状态</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初始重量</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最终重量</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>净重</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>毛重</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小净重状态</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>容器去皮</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>差值单位</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% 小数位数</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>无符号</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>有符号</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>称量初始值</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>开始测量系列</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>开始测量</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>放上皮重容器</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>正在去皮...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>放上样品即可接受</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>放上样品并接受</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>正在采集重量...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>放上处理后的样品即可接受</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>放上处理后的样品并接受</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>检查数值，完成后显示结果</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>继续测量和系列</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>继续测量</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>继续测量系列</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>开始下一次测量</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>已达到存储上限</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初始重量</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最终重量</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>删除最后一个值</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>正在准备备份数据，请稍候...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>备份维修数据</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>正在导出备份数据，请稍候...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>备份维修数据</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>文件名和位置</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>请清除此路径中的文件，然后重试！</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>天平菜单</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>条码阅读器</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>物理连接</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth设备</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>设备标识</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>配对码</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>请继续以接受配对码。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth设备</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>未找到设备。</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>请确保要添加并连接的设备处于可发现状态且在通信范围内。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Bluetooth标识</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth设备</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth设备</translation>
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
        <translation>Bluetooth标识</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>无可用设备/服务</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>字段分隔符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>重量采集模式</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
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
        <translation>目标值的 %1 %</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>检重阈值</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>目标重量（%1）</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± 公差（%1）</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ 公差（%1）</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- 公差（%1）</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± 公差</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ 公差</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- 公差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingThresholdSettingPresenter_C</name>
    <message>
        <source>Check threshold</source>
        <translation>检重阈值</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>目标值的 %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>数值状态未定义</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>数值低于公差</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>数值在公差内</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>数值高于公差</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>放上皮重容器</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>正在输出...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>放上下一个样品即可添加结果</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>放上样品即可添加结果</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>放上下一个样品并添加结果</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>放上样品并添加结果</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>开始测量系列</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>继续测量系列</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>移走样品</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>正在去皮...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>正在置零...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>已达到存储上限</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>测试砝码名称</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最低砝码等级</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>标称重量</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>无合适的测试砝码。</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>请至少定义 2 个 %1 级或更高等级的砝码</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>测试砝码（%1 或更高）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>描述 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>描述 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>描述 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>标题信息</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>天平信息</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>任务信息</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± 控制</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± 警告</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>控制限（单位）：</translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>警告限（单位）：</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>± 控制/警告限单位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>删除测试砝码</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>辅助液体密度（g/cm3）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>辅助液体名称</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>蒸馏水</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>辅助液体</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>液体密度</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>固体密度</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultDetailsBase_C</name>
    <message>
        <source>OK</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>未调平</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>低于最小净重</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>已从统计中排除</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>结果状态</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>空气中重量</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>液体中重量</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>样品体积</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>辅助液体名称</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>辅助液体密度</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>净重</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>毛重</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小净重状态</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>蒸馏水</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>%n 位小数</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>密度结果</translation>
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
        <translation>测定类型</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>0 位小数</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>1 位小数</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 位小数</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>3 位小数</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>4 位小数</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>5 位小数</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>密度结果</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>称量初始值</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>蒸馏水</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>辅助液体</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>辅助液体密度</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>开始测量系列</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>开始测量</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>准备好天平并接受以去皮</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>正在去皮...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>将样品放在秤盘上并接受</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>将样品放入辅助液体中并接受</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>开始下一次测量</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>继续测量系列</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>正在置零...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>已达到存储上限</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>蒸馏水</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - 准备</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - 空气中重量</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - 液体中重量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25 个字符</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsSettingPresenter_C</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>样品</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[时间戳]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>自动值</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>输入提示</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1...15 个字符</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>配对码</translation>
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
        <translation>8/无</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/无</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/偶校验</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/奇校验</translation>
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
        <translation>无</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1位</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2位</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>置零</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>去皮</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>输出 / 开始 / 继续</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>行结束符</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>位和奇偶校验</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>数据流控制</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>停止位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingAdditionalSamplesPresenter_C</name>
    <message>
        <source>Additional samples</source>
        <translation>附加样品</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 个字符 - 唯一值</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>初始称量已完成</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>已采集所有初始重量值。</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>请继续进行最终称量。</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>如有需要，点击“ + ”添加附加样品。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>已从统计中排除</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>结果状态</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>差值 %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初始重量</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>已修正</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最终重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最终重量 %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>净重</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>毛重</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小净重状态</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>未调平</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>低于最小净重</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初始重量</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>初始</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>已修正</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最终重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最终重量 %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>样品</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>标识</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> 已完成</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>无结果。</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>显示上一页</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>显示下一页</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> 个差值</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> 个差值</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>总和</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>极差</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>平均值 x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>标准偏差</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>相对标准偏差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初始重量</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>初始</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>已修正</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最终重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最终重量 %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>搜索：</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>找到：%n 个样品编号</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n 个样品ID</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>无搜索结果。</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>显示上一页</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>显示下一页</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>已从统计中排除</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>结果状态</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>差值 %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初始重量</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>已修正</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最终重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最终重量 %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>净重</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>毛重</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小净重状态</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>未调平</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>低于最小净重</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初始重量</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最终重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最终重量 %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>显示上一页</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>显示下一页</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>无条目。</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>样品 – 未完成（%1/%2）</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>继续测量</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>进入测量</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>无搜索结果。</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>搜索：</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>找到：%n 个样品编号</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n 个样品ID</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C</name>
    <message>
        <source>Tare</source>
        <translation>去皮</translation>
    </message>
    <message>
        <source>Tare, Initial</source>
        <translation>皮重、初始</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>初始</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>皮重、初始、最终</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>初始、最终</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>皮重、初始、最终 1</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>初始、最终 1</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>皮重、初始、最终 1/2</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>初始、最终 1/2</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>皮重、初始、最终 1/2/3</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>初始、最终 1/2/3</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>重置所有已测重量值</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>已选择 %1/%2 个样品</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>无条目。</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>显示上一页</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>显示下一页</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初始重量</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>已修正</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最终重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最终重量 %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>搜索：</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>找到：%n 个样品编号</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n 个样品ID</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>无搜索结果。</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>显示上一页</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>显示下一页</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初始重量</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>初始</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>已修正</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最终重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最终重量 %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>样品</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>已从统计中排除</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>结果状态</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>差值 %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初始重量</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>已修正</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最终重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最终重量 %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>净重</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>毛重</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小净重状态</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>未调平</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>低于最小净重</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>按样品ID或编号搜索</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>按样品编号搜索</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>样品</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>每个样品 %1</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>回称</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>已添加 %1</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>称量顺序</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>逐个样品</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>先进行初始称量</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>溢洒修正</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>容器去皮</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>差值单位</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% 小数位数</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>有符号</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>无符号</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>称量初始值</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>未配置或未启用输出设备/服务。无法输出差值称量结果。</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>完成差值称量</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>准备样品并开始差值称量</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>继续差值称量</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>检查结果并完成差值称量</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>放上样品 %1 并接受</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>放上样品 %1 即可接受</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>放上处理后的样品 %1（%2）并接受</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>放上处理后的样品 %1（%2）即可接受</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>放上处理后的样品 %1 并接受</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>放上处理后的样品 %1 即可接受</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>移走样品并继续</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>移走样品即可继续</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>放上皮重容器</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>正在去皮...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>正在置零...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>正在采集重量...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>移走样品即可应用溢洒修正</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>移走样品以应用溢洒修正并继续</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>正在应用溢洒修正...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>已应用溢洒修正 – 继续</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>溢洒修正失败 – 继续</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>检查结果 – 移走样品并继续</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>检查结果 – 移走样品即可继续</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初始重量</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>初始重量（原始）</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>初始重量（已修正）</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最终重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最终重量 %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>已完成样品（%1/%2）</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>逐个样品</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>先进行初始称量</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>添加样品</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>删除最后一个值</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n 个样品</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>小数分隔符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>行结束字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>字段分隔符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>输入到光标处</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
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
        <translation>始终</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>仅负值</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>测量持续时间（秒）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>样品去皮</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>得出结果后，从秤盘上移走样品时天平会自动去皮。</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>3秒后</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>测量持续时间</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>启动模式</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>称量初始值</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>系列 / 统计</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>样品去皮</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>移走样品时</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>常规称量自动化</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>放上皮重容器</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>放上样品即可开始测量系列</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>放上样品即可开始测量</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>放上样品并开始测量系列</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>放上样品并开始测量</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>放上样品即可继续测量系列</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>放上样品即可继续测量</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>放上样品并继续测量系列</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>放上样品并继续测量</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>放上样品即可开始下一次测量</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>放上样品并开始下一次测量</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>正在采集动态重量...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>已达到存储上限</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>放上样品即可开始下一次测量</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>放上样品并开始下一次测量</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>放上样品即可开始测量系列</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>放上样品并开始测量系列</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>放上样品即可开始测量</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>放上样品并开始测量</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>最终结果</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>移走样品即可完成并去皮</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>偏载测试</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>测试点</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码 - 秤盘中央</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码并确认 - 秤盘中央</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码 - 左上角</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码并确认 - 左上角</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码 - 左下角</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码并确认 - 左下角</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码 - 右上角</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码并确认 - 右上角</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码 - 右下角</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码并确认 - 右下角</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>测试位置</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>请清空秤盘</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>正在置零...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>正在去皮...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>正在测试，请稍候...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量超出置零范围</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量超出去皮范围</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调校</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>测试砝码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>无合适的测试砝码</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>准备测试砝码并开始</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>准备测试砝码并开始</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>清空秤盘即可显示结果</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>清空秤盘并确认以显示结果</translation>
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
        <translation>1...24 个字符</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation>下次校准日期</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>砝码等级</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最低砝码等级</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>请联系您的服务代表。</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>如果问题仍然存在，请联系您的服务代表。</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>请检查所有连接，然后再次尝试输出。</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>USB存储设备上的可用空间不足。</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>无法导出文件。</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>请连接另一个USB存储设备，然后再次尝试输出。</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>存储设备可能处于写保护状态。</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>无法将文件导出到USB存储设备。</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>请检查存储设备和文件夹，然后再次尝试输出。</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>存储设备或导出文件夹可能处于写保护状态。</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>无法将文件导出到文件服务器。</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>导出时出现问题。</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>无法将数据传输到“输入到光标处”。</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>无法将数据传输到QZ-KVEL。</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>无法将数据传输到Trovanelle天平。</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>传输数据时出现问题。</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>无法打印。</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>无法打印到USB打印机。</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>无法打印到网络打印机。</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>打印时出现问题。</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>非严重错误</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>无法与称量桥通信</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>无法与调平传感器通信</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>意外的软件异常</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>水平传感器错误</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>无法确定天平的水平状态。</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>数据存储器故障。</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>程序存储器故障。</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>传感器数据错误。</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>时钟相关错误</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>屏蔽罩相对于连接器安装不正确</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>称重传感器品牌错误。</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>类型数据集错误。</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>无标准调校数据。</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>温度传感器故障。</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>法制相关认证错误。</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>无法与称量桥通信。</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>无法与防风罩通信。</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>类型数据已损坏。</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>传感器数据已损坏。</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>来源 %1，事件 %2。</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>请关闭天平电源后重新开启。</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>传输失败</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>打印失败</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>意外故障</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>日期和时间丢失</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>意外的启动问题</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>用户数据错误</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>系统错误</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>备用电池电量耗尽。</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>请继续设置日期和时间。</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>启动天平时出现问题。</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>部分数据无法从存储器中正确读取。</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>仪器将重置并重新启动。</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>用户数据已损坏。</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>部分用户设置无法正确读取。</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>错误类型</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>正在应用设置，请稍候...</translation>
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
        <translation>DNS服务器</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation>正在获取网络配置...</translation>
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
        <translation>主机名</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>默认网关</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>DNS服务器</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>条码阅读器</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>脚踏开关</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>输入到光标处</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL服务</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle天平</translation>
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
        <translation>导出数据和设置</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>文件名和位置</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>请清除此路径中的文件，然后重试！</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>导出数据和设置</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>字段分隔符</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>文件位置</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>正在准备数据，请稍候...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>导出数据和设置</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>正在导出数据，请稍候...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>标称重量单位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>标称重量（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>外部调校</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>已取消（[重量不稳定/用户]）</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>天平已调校</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>传感器温度</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>调校开始</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>测试砝码ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>砝码等级</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>标称重量</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>实际重量</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>下次校准日期</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>砝码组ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>测试砝码类型</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最低砝码等级</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>组合砝码</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>规格</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>标称重量</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>清空秤盘即可显示结果</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>正在调校，请稍候...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>正在等待重量稳定...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>调校砝码</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>无合适的测试砝码</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>准备测试砝码并开始</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>准备测试砝码并开始</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>请清空秤盘</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>测试砝码</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>等待重量稳定</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>错误管理</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>测试未通过 ... 次后锁定天平</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>共享名称</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>凭据</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>域名</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>正在验证设置，请稍候...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>服务器名称</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>共享名称</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>脚踏开关</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>置零</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>去皮</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>输出 / 开始 / 继续</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>物理连接</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>显示上一页</translation>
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
        <translation>显示下一页</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> 个样品</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> 个样品</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>净重合计</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>皮重合计</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>毛重合计</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>结果状态</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>净重</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>毛重</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小净重状态</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>未配置或未启用输出设备/服务。无法输出配方结果。</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>完成配方</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>开始配方</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>放上样品 %1 并添加结果</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>加注至总重量并确认</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>继续配方</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>正在去皮...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>正在置零...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>已达到存储上限</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>正在采集重量...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>加注重量</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>加注</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 个字符</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>天平ID</translation>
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
        <translation>已启用</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>已阻止</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>节能模式</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>开始工作</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>结束工作</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>开始工作</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>结束工作</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>设置 - 天平</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>设置 - 接口</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>设置 - 设备 / 打印机</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>设置 - 服务</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>电缆已断开</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>无可用设备 / 打印机。</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>点击“+”添加并配置外围设备。</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL服务</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle天平</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>输入到光标处</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>条码阅读器</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>第二显示屏</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>脚踏开关</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>未知设备</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>待机 - 等待时间（分钟）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>天平ID</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待机</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>节能模式</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>开始工作</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>结束工作</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>已阻止</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>用户管理</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>测试砝码选择</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>带实际重量（CMV）的测试砝码</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>测试砝码选择（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterChoicePresenter_C</name>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>按日期</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>按服务技术员</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>按用户</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>起始日期</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>按日期筛选</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>起始日期</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>截止日期</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>按服务技术员筛选</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>按用户筛选</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation>（我）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>称量配置</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>测试砝码</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>调校</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>水平仪中心调校</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>天平开机</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>用户管理已启用</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>用户管理未启用</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>天平已解锁</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>天平已锁定</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>传输失败</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>打印失败</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>意外故障</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>日期和时间丢失</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>意外的启动问题</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>用户数据错误</translation>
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
        <translation>服务</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>偏载</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>重复性</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>调校历史记录</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> 用户：</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>测试历史记录</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>服务历史记录</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> 服务技术员：</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>软件更新历史记录</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>错误日志</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>日期范围</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>无条目。</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>显示下一页</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>显示上一页</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>测试历史记录</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>调校历史记录</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>服务历史记录</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>错误日志</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>items</source>
        <translation>项</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>起始日期</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>截止日期</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>调校历史记录</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>测试历史记录</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>服务历史记录</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>软件更新历史记录</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>错误日志</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>正在应用设置，请稍候...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>标识</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>ID类型</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>样品</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDdefaultValueSettingPresenter_C</name>
    <message>
        <source>0...%1 characters</source>
        <translation>0...%1 个字符</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>导入数据和设置</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>导入数据和设置</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>正在验证连接，请稍候...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>导入数据和设置</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>导入数据和设置</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>无可导入的选项。</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>导入选择</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation>导入 / 导出</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>导入数据和设置</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>导出数据和设置</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>导入数据和设置</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>无可用的导入文件。</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>请检查存储设备和文件位置。</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>可用的导入文件</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>正在准备数据，请稍候...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>导入数据和设置</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>正在导入数据，请稍候...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>正在更新数据，请稍候...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>内部调校</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>通过（警告）</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>未调平</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>程序失败</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>天平已调校</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发条件</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>传感器温度</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>调校开始</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>系统内部</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>控制限</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>调校前测试偏差</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>调校前测试结果</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>调校后测试偏差</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>调校后测试结果</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>未执行</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>调校失败 - 天平将被锁定</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>内部调校失败。</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>您将被注销，天平将被锁定。</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>具有“质量管理”访问权限的用户可以登录并解锁天平。所有其他用户均无法访问天平。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>内部调校</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>通过（警告）</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>已取消（[重量不稳定/漂移过大/预载无效/用户]）</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>超出警告限</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>天平已调校</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发条件</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>传感器温度</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>调校开始</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>控制限</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>调校前测试偏差</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>调校前测试结果</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>调校后测试偏差</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>调校后测试结果</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>未执行</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>系统内部</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>调校前测试</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>调校后测试</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>控制限</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>错误管理</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>锁定天平</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>启动事件</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>温度变化</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>调平</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>首选日期</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>正在调校，请稍候...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>正在测试，请稍候...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>调校前测试</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>调校后测试</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>步骤 </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>请开始</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>请清空秤盘</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>重量不稳定</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>调校前测试</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>调校后测试</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>正在调校，请稍候...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>正在测试，请稍候...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>步骤 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>步骤 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>请清空秤盘</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>步骤 </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>水平仪中心调校</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>水平仪中心调校用于设定水准泡的精确中心位置，并修正可能出现的偏移。</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>请仔细按照说明操作。</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>注意：仅当调平辅助功能无法正常工作时才执行此调校。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>水平仪中心调校</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>水平仪中心调校已完成</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>主单位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>认证模式</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>导入 / 导出</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>保存支持文件</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>水平仪中心调校</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>备份维修数据</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>恢复维修数据</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>服务工具连接（已启用）</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>服务工具连接</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>标称重量单位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>标称重量（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>正在采集重量...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>放上参考样品或输入平均重量</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>重量超出范围（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>参考（默认）</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>参考（手动）</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>参考（测量）</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>参考件数</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>参考平均重量</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>目标值和公差</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>目标重量</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>公差</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>公差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>目标重量（%1）</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± 公差（%1）</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ 公差（%1）</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- 公差（%1）</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± 公差</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ 公差</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- 公差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>正在采集重量...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>目标重量（件数）</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>放上参考样品并接受重量</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>放上皮重容器</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>正在输出...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>开始测量系列</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>放上下一个样品即可添加结果</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>放上样品即可添加结果</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>放上下一个样品并添加结果</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>放上样品并添加结果</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>继续测量系列</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>移走样品</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>正在去皮...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>正在置零...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>已达到存储上限</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参考</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>正在调校，请稍候...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>步骤 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>步骤 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>步骤 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>步骤 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>步骤 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>初始置零失败！</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>断开PIVE</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>正在进行Sluvor测试，请稍候...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>预设皮重（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>预设皮重单位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>物理连接</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>位/奇偶校验</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>数据流控制</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>停止位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintoutPresenter_C</name>
    <message>
        <source>Printout</source>
        <translation>打印单</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>USB打印机</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>USB-RS232转换器打印机</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>网络打印机</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Bluetooth打印机</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>无打印机</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>打印到</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>打印单类型</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>条形打印单</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>输出结果</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>输出设置</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>输出历史记录</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>输出结果</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>正在输出常规设置数据，请稍候...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>正在输出称量设置数据，请稍候...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>称量设置</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>正在输出检重设置数据，请稍候...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>检重设置</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>正在输出累计设置数据，请稍候...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>累计设置</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>正在输出计数设置数据，请稍候...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>计数设置</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>正在输出动态称量设置数据，请稍候...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>动态称量设置</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>正在输出回称设置数据，请稍候...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>回称设置</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>正在输出差值称量设置数据，请稍候...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>差值称量设置</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>正在输出密度设置数据，请稍候...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>密度设置</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>正在输出灵敏度测试设置数据，请稍候...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>灵敏度测试设置</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>正在输出重复性测试设置数据，请稍候...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>重复性测试设置</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>正在输出偏载测试设置数据，请稍候...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>偏载测试设置</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>正在输出配方设置数据，请稍候...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>配方设置</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>正在输出外部调校设置数据，请稍候...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>外部调校设置</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>正在输出内部调校设置数据，请稍候...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>内部调校设置</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>正在输出密度结果，请稍候...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>密度结果</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>正在输出回称结果，请稍候...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>回称结果</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>正在输出偏载测试结果，请稍候...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>偏载测试结果</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>正在输出重复性测试结果，请稍候...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>重复性测试结果</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>正在输出灵敏度测试结果，请稍候...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>灵敏度测试结果</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>正在输出内部调校结果，请稍候...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>内部调校结果</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>正在输出外部调校结果，请稍候...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>外部调校结果</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>正在输出系列结果（%n 个样品），请稍候...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>系列结果</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>正在输出配方结果（%n 个样品），请稍候...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>配方结果</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>正在输出累计结果（%n 个样品），请稍候...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>累计结果</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>正在输出差值称量结果（%n 个样品），请稍候...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>差值称量结果</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>正在输出测试历史记录数据，请稍候...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>测试历史记录</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>正在输出调校历史记录数据，请稍候...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>调校历史记录</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>正在输出操作日志数据，请稍候...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>正在输出服务历史记录数据，请稍候...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>服务历史记录</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>正在输出软件更新数据，请稍候...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>正在输出用户管理设置数据，请稍候...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>用户管理设置</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>正在输出未知结果，出现异常！</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>采集间隔（秒）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>条形打印机</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>无打印机</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>打印单</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>传输数据</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>输出选项</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>单个结果</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>应用程序特定</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>工作流程结果</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>调校结果</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>测试结果</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>审批栏</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>在打印单/文件中显示</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>无服务</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL服务</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL服务</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>命令集</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>位/奇偶校验</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>数据流控制</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>行结束符</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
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
        <translation>屏幕亮度</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbar亮度</translation>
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
        <translation>已启用</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>已启用（无绿灯）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>防风罩背光亮度</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>屏幕 / Glimbar / 声音</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>屏幕 / 声音</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>屏幕亮度</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>防风罩背光亮度</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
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
        <translation>已启用</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>按键音</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>反馈音</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>稳定提示音</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>无绿灯</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbar亮度</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>调用重量</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>参考平均重量（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>参考平均重量单位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>参考件数</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>MAC地址</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>重复性测试</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>重复次数</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>测试点</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestWorkPresenter_C</name>
    <message>
        <source>Test </source>
        <translation>测试 </translation>
    </message>
    <message>
        <source>Remove test weights and confirm to proceed</source>
        <comment>Belsora</comment>
        <translation>移走测试砝码并确认以继续</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>去皮点</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>放上皮重容器</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>请清空秤盘</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>正在置零...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>正在去皮...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>正在测试，请稍候...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量超出置零范围</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量超出去皮范围</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调校</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>测试砝码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>无合适的测试砝码</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>准备测试砝码并开始</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>准备测试砝码并开始</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码并确认</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>移走测试砝码即可继续</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>清空秤盘即可显示结果</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>清空秤盘并确认以显示结果</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>重复次数</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>天平类型</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>天平ID</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>天平序列号</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>天平信息</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>页眉</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>页脚</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>空行</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>页眉和页脚</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>天平质量状态</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>称量配置</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>调校日期/时间</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>例行测试信息</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>样品质量状态</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>结果状态</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Brevolt状态</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>公差状态</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>质量信息</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>皮重 / 毛重</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>信息重量</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>结果详细信息</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>应用程序设置</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>测量详情</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>任务信息</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>恢复维修数据</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>恢复维修数据</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>正在验证连接，请稍候...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>恢复维修数据</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>无可用的恢复文件夹。</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>请检查存储设备和文件夹位置。</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>可用的恢复文件夹</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>恢复维修数据</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>正在准备维修数据，请稍候...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>正在恢复维修数据，请稍候...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 个字符 - 唯一值</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[时间戳]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>标识</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>完成后，结果将被删除。</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>您可以手动输出结果。</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>未配置或未启用输出设备/服务。无法输出系列结果。</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>完成系列</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 个字符 - 唯一值</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultSampleDetailsPresenter_C</name>
    <message>
        <source>OK</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>未调平</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>低于最小净重</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>超出公差</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>已从统计中排除</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>结果状态</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>净重</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>毛重</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>信息重量</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>最小净重状态</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>公差未定义</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>在公差内</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>达到目标</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>高于公差</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>低于公差</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>参考件数</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>参考平均重量</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>公差状态</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>目标重量</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± 公差</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ 公差</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- 公差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>“灵敏度测试”未通过。</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>“重复性测试”未通过。</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>“偏载测试”未通过。</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>测试未通过 - 可重试次数：%1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>测试未通过 - 天平将被锁定</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>所有重试均未通过时，您将被注销，

天平将被锁定。</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>您将被注销，天平将被锁定。</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>具有“质量管理”访问权限的用户可以登录并解锁天平。所有其他用户均无法访问天平。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>通过（警告）</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>超出警告限</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>未调平</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>自有</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>开始时的水平状态</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>传感器温度</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>测试开始</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>测试结束</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>控制限</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>去皮</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>置零</translation>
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
        <translation>测试点状态</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>测试砝码ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>砝码等级</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>标称重量</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>实际重量</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>下次校准日期</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>砝码组ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>测试砝码类型</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>组合砝码</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最低砝码等级</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>测试点 1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>测试点</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>测试点 2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>标准偏差</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>中心偏差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>实际重量</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>砝码等级</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>测试砝码ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>砝码组ID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>下次校准日期</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>标称重量</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最低砝码等级</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>或更高</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>样品ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>自动值</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>输入提示</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>保存支持文件</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>文件名和位置</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>请清除此路径中的文件，然后重试！</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>正在准备，请稍候...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>正在保存文件，请稍候...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>保存支持文件</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>第二显示屏</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>物理连接</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>位/奇偶校验</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>数据流控制</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>停止位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondaryUnitSettingPresenter_C</name>
    <message>
        <source>Info weight</source>
        <translation>信息重量</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestResultPresenter_C</name>
    <message>
        <source>Sensitivity test</source>
        <translation>灵敏度测试</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>测试点 1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>测试点 2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>未定义</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>测试点</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>测试点 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>测试点 2</translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation>标称值 1</translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation>标称值 2</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>去皮点</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>放上测试砝码并确认</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>清空秤盘即可显示结果</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>清空秤盘并确认以显示结果</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量超出置零范围</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量超出去皮范围</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>无合适的测试砝码</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>准备测试砝码并开始</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>准备测试砝码并开始</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>请清空秤盘</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>正在置零...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>放上皮重容器</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>正在去皮...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>正在测试，请稍候...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>移走测试砝码即可继续</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>移走测试砝码以继续并确认</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调校</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>测试砝码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>样品</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>标识</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>无结果。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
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
        <translation>位和奇偶校验</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/无</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/无</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/偶校验</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/奇校验</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth连接</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>设备标识</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>配对码</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>请继续以接受配对码。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth连接</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth连接</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>未找到设备。</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>请确保要添加并连接的设备处于可发现状态且在通信范围内。</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>条码阅读器</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>第二显示屏</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>脚踏开关</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>未知设备</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232转换器</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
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
        <translation>正在连接设备，
请稍候...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>正在搜索设备...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>字符集</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>命令集</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorez命令 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez命令 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>数据流控制</translation>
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
        <translation>无</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>天平类型</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>天平ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>可靠性</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>数字称重传感器</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>调平模块</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>冷却模块</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>冷却模块</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>触摸</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>传感器ID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>下次服务到期</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>上次服务完成</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>服务请求</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>请用移动设备扫描二维码。系统将自动生成一封包含所有相关天平信息的电子邮件发送给您的QZ支持代表，或打开服务请求表单的链接。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInterfacePresenter_C</name>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceLineEndPresenter_C</name>
    <message>
        <source>Line end</source>
        <translation>行结束符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceStopbitPresenter_C</name>
    <message>
        <source>Stop bit</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1位</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestProcessPresenter_C</name>
    <message>
        <source>Sound test</source>
        <translation>声音测试</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>背光测试</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>状态灯测试</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>称量室照明测试</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>测试：低</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>测试：中</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>测试：高</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>测试：黄色</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>测试：绿色</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>测试：红色</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>测试：关</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>显示测试 - 结果选项</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>声音测试 - 结果选项</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>状态灯测试 - 结果选项</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>称量室照明测试 - 结果选项</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>背光测试 - 结果选项</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>报告为通过</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>报告为未通过</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>背光测试说明</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>显示测试说明</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>声音测试说明</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>状态灯测试说明</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>称量室照明测试说明</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>接下来的测试将按顺序以不同的背光亮度显示白色中心区域。</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>触摸按钮进入下一步。</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>接下来的测试将显示若干全屏画面。</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>点击屏幕进入下一步。</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>请测试不同的音量并报告测试结果。</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>请测试不同的状态灯颜色并报告测试结果。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>触摸测试 - 结果选项</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>触摸位置超出预期区域</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>报告为通过</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>报告为未通过</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>触摸测试说明</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>接下来的测试将按顺序显示若干按钮。</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>触摸按钮进入下一步。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>退出服务模式</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>断开PIVE</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicesHistoryDetailsPresenter_C</name>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Service done on</source>
        <translation>服务完成日期</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>下次服务</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>服务技术员姓名</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>日期格式</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDatePresenter_C</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>正在应用设置，请稍候...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>日期/时间/语言</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>日期 / 时间 / 语言</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>显示日期 / 时间</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>时间同步</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>时间格式</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>显示日期 / 时间</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>在任意工作区域（主值上方）以设定的格式显示当前日期和时间。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>时间格式</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 个字符</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>时间服务器名称</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>时间同步 - 时间服务器</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>无条目。</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>时区 - 地区</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>时区 - 城市</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>单个结果</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>该行为因应用程序而异，对应应用程序设置区域中当前设定的“重量采集模式”。</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>测试砝码名称</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>测试砝码ID</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>标称重量</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>砝码等级</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>实际重量</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>下次校准日期</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>砝码组ID</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>详细了解您的Zelvo天平！</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>软件更新 – 检查</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>数字称重传感器</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>调平模块</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>冷却模块</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>软件更新 – 检查</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>正在检查软件包，请稍候...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>软件更新 – 完成</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>数字称重传感器</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>调平模块</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>冷却模块</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>软件更新日期</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>软件更新类型</translation>
    </message>
    <message>
        <source>Downgrade</source>
        <translation>降级</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>已安装的软件</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>数字称重传感器</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>调平模块</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>冷却模块</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>软件更新 – 信息</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>数字称重传感器</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>调平模块</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>冷却模块</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>请勿拔出USB存储设备...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>软件更新 – 安装</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>软件更新 – 选择软件</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>无可用的软件更新文件。</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>请检查存储设备。</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>可用的软件包</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>重量超出范围</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>重量超出初始置零范围</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量超出置零范围</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量超出去皮范围</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>数值在公差内</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>数值状态未定义</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小净重</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>重量低于最小净重</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>重量不稳定</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>净重</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>计算值</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>总值</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>称量值状态</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>数值低于公差</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>数值高于公差</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>达到目标</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>测试未通过 - 灵敏度</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>测试未通过 - 重复性</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>测试未通过 - 偏载</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>测试未通过 - 天平已锁定</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>调平状态未知</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>天平未调平</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>用户已锁定</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>校准到期 - 天平已锁定</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>调校失败 - 内部</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>调校失败 - 外部</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>调校失败 - 天平已锁定</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>天平已锁定</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>错误 4 - EEPROM错误</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>错误 5 - 传感器数据错误</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>错误 6 - 无标准调校数据</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>错误 7 - 程序存储器故障</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>错误 9 - 温度传感器故障</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>错误 - 称重传感器品牌故障</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>错误 - 类型数据集错误</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>错误 - 认证</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>错误 - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>错误 - 用户数据错误</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>测试到期 - 灵敏度</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>测试到期 - 重复性</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>测试到期 - 偏载</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>天平校准到期</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>调校到期 - 内部</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>时间同步失败</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>错误 - 存储器已满</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>错误 - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>错误 - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>错误 - 日期和时间丢失</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>错误 - 防风罩</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>意外的启动问题</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>服务到期</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>测试即将到期 - 灵敏度</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>测试即将到期 - 重复性</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>测试即将到期 - 偏载</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>天平校准即将到期</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>测试砝码需要校准</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>许可协议（EULA）</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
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
        <translation>目标重量（%1）</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± 公差（%1）</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ 公差（%1）</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- 公差（%1）</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± 公差</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ 公差</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- 公差</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>正在采集重量...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>预设皮重（%1）</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>目标重量（%1）</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>重量超出范围（%1）</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>放上皮重容器并接受重量</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>放上参考样品并接受重量</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>星期的次序</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四个</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>计划类型</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>每两周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>每两个月</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>每季度</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>每年两次</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>首选日期</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>无偏好</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>通知 - 测试前小时数</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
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
        <translation>首选日期</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>每两周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>每两个月</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>每季度</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>每年两次</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>每年两次</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>无偏好</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>计划类型</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>首选日期</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>星期的次序</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>启动时间</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>触摸屏正在更新</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调校</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>规格</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>管理
</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>灵敏度测试</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>重复性测试</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>偏载测试</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>报告配置</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>主要配置</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>称量配置</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小净重</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>容器去皮</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>标称重量</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>砝码等级</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>控制限</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>错误管理</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>锁定天平</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>测试 %n 次未通过后</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>首选日期</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>每两周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>每两个月</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>星期的次序</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>每季度</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>每年两次</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>页眉和页脚</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>天平信息</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>质量信息</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>砝码等级</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>测试砝码名称</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>组合砝码名称</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>测试砝码ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>砝码组ID</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>测试砝码</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>组合砝码</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>测试砝码类型</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>标称重量单位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>实际重量（%1）</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>标称重量（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>无可用的测试砝码。</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>点击“+”最多可定义 %1 个测试砝码。</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>测试砝码（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestsHistoryDetailsPresenter_C</name>
    <message>
        <source>OK</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>未调平</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>标准偏差</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>开始时的水平状态</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>传感器温度</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>测试开始</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>测试结束</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>测试砝码ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>砝码等级</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>标称重量</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>实际重量</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>下次校准日期</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>砝码组ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>测试砝码类型</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>组合砝码</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最低砝码等级</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>警告限</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>控制限</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>去皮</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>置零</translation>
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
        <translation>测试点状态</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>测试点 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>测试点 2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>测试点</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>中心偏差</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>灵敏度测试</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>偏载测试</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>重复性测试</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>通过（警告）</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>超出警告限</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>显示上一页</translation>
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
        <translation>显示下一页</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> 个样品</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> 个样品</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>净重合计</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>毛重合计</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>未配置或未启用输出设备/服务。无法输出累计结果。</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>完成累计</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>开始累计</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>放上皮重容器</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>放上样品 %1 即可添加结果</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>放上样品 %1 并添加结果</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>继续累计</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>正在去皮...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>正在置零...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>已达到存储上限</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>触摸屏正在更新，请稍候...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>触摸屏正在更新</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品ID</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>描述ID 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>描述ID 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>描述ID 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>重量状态</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>净重指示</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>传输数据</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>传输到</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>字段配置</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>仅负值</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>小数分隔符</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>字段分隔符</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>行结束字符</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>输出模式</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>更新次数/秒</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>单个重量</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputFormatPresenter_C</name>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputModePresenter_C</name>
    <message>
        <source>Output mode</source>
        <translation>输出模式</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>单个重量</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation>传输到</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>更新次数/秒</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle天平</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle天平</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>位/奇偶校验</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>数据流控制</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>行结束符</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBDevicePromptPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB设备</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>物理连接</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>分配的组</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>分配的组</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 个字符 - 唯一名称</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>组名称</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>用户语言</translation>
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
        <translation>0...22 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>称量</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>检重</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>动态称量</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>百分比称量</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>配方</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>回称</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>差值称量</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>移液器检查</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>系数称量</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>运行应用程序</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>请求重置密码</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>请求重置密码</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>自动注销 - 等待时间（分钟）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation>（全部）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>等待 %n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>用户管理</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 个字符 - 唯一名称</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 个字符 - 名称无效</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 个字符</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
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
        <translation>已启用</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>分配的组</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>用户语言</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Vosh服务</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>命令集</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsOutLevelRestriPresenter_C</name>
    <message>
        <source>Leveling warning</source>
        <translation>调平警告</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>可选调平</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>强制调平</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>称量 / 质量</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>可选调平</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>强制调平</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>调平警告</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>称量配置</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>测试砝码</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>校准提醒</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>天平/测试砝码</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>锁定天平</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>无操作</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>校准已过期</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>服务提醒</translation>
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
        <translation>日期</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>下次日期</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>下次校准日期</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>校准日期</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>校准证书标识</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 个字符</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>下次日期</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation>中性</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>加料</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>传感器模式</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>非常稳定</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>稳定</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>不稳定</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>非常不稳定</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>非常快</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>快速可靠</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>可靠</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>非常可靠</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>指示标签</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>校准证书ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>下次校准日期</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>校准证书</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>称量模式</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>数值释放</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>可读性</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>零点漂移补偿</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小净重</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 个字符</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>显示可读性</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>称量配置</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>最小净重单位</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>最小净重（%1）</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>指示标签颜色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1...3 个字符</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>指示标签文本</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>加料</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>传感器模式</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>非常快</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>快速可靠</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>可靠</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>非常可靠</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>指示标签</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>校准证书ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>下次校准日期</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>校准证书</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>称量模式</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>数值释放</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>显示可读性</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>零点漂移补偿</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>最小净重</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>称量配置 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>称量配置 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>称量配置 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>数值释放</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>非常快</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>快速可靠</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>可靠</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>非常可靠</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>称量模式</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>加料</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>传感器模式</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>放上皮重容器</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>开始测量系列</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>放上下一个样品即可添加结果</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>放上样品即可添加结果</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>放上下一个样品并添加结果</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>放上样品并添加结果</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>继续测量系列</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>移走样品</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>正在去皮...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>正在置零...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>已达到存储上限</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>开始连续采集模式（每 %n 秒）</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>正在输出...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>连续采集模式已启用（每 %n 秒）</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调校</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>开始采集</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>停止采集</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>正在采集重量...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>请调平天平</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>放上皮重容器</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调校</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量超出去皮范围</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>正在去皮...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量超出置零范围</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>正在置零...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>重量超出初始置零范围</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>正在初始置零...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>正在调校，请稍候...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>正在等待重量稳定...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>调校低于范围</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>调校高于范围</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>重量超出初始置零范围</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量超出置零范围</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量超出去皮范围</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>数值在公差内</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>工作流程结果</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>调校结果</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>测试结果</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>已执行数据和设置的导入。</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>天平将重新启动。</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>请输入</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>确保四个支脚均稳固着地，然后点击“下一步”。</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>用支脚调平天平，然后点击“下一步”。</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>松开夹具使天平可以倾斜，然后点击“下一步”。</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>调平天平，重新拧紧夹具，然后点击“下一步”。</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>水平仪中心调校</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>第 %1 步，共 3 步</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>倾斜天平直至水准泡位于左侧目标圈内，然后点击“下一步”。</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>倾斜天平直至水准泡位于右侧目标圈内，然后点击“下一步”。</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>调平天平直至水准泡位于中心圈内，然后点击“下一步”。</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>水平传感器未就绪</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>达到目标</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>接近目标</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>远离目标</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>转动四个调平脚直至水准泡位于内圈中；四个支脚必须均稳固着地。</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>松开夹具，倾斜天平直至水准泡位于内圈中，然后重新拧紧夹具。</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>转动后部的两个调平脚，直至水准泡位于内圈中。</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>调平辅助</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>水平传感器未就绪</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>已调平</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>基本调平</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>未调平</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>水平传感器无响应。请检查天平或联系服务部门。</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>天平未调平时，称量被锁定。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>LicensingInformationScreen</name>
    <message>
        <source>Licensing information</source>
        <translation>许可信息</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>服务菜单</translation>
    </message>
</context>
<context>
    <name>MessageLevelScreen</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>砝码</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Very stable</source>
        <translation>非常稳定</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>稳定</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>不稳定</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>非常不稳定</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>自动 / 自适应</translation>
    </message>
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>已执行维修数据和设置的恢复。</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>天平将重新启动。</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>样品 %1（测量中）</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>下一个样品默认值（样品 %1）</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>下一个样品（测量中）</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>下一个样品</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>未定义“样品”类型的标识。</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品ID</translation>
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
        <translation>请联系您的服务代表。</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>如果错误仍然存在，请联系您的服务代表。</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>来源 %1，事件 %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>非严重错误</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>日期和时间丢失</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>备用电池电量耗尽。</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>类型数据已损坏。</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>仪器将重置并重新启动。</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>请检查日期和时间设置。</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>错误详情</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>系统错误</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>数据存储器故障。</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>传感器数据错误。</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>无标准调校数据。</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>程序存储器故障。</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>温度传感器故障。</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>称重传感器品牌错误。</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>类型数据集错误。</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>存储器已满。</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>法制相关认证错误。</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>无法与称量桥通信。</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>意外的启动问题</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>启动天平时出现问题。部分数据无法从存储器中正确读取。</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>无法与防风罩通信。</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>用户数据已损坏。部分用户设置无法正确读取。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>防风罩</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>防风罩错误。</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>用户数据错误</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>用户数据已损坏。</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>部分用户数据无法从数据库中正确读取。</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>请勿关闭天平电源。</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>等待 10 分钟，然后重新启动天平。</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>重新启动后，请检查日期和时间设置。</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>请重新启动天平。&lt;br&gt;&lt;/br&gt;重新启动后，软件子系统将自动重新加载。</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>来源 %1，事件 %2。</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>保存支持文件</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>错误详情</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>%1正在进行。</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n 个样品</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>已完成 %1/%2</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>个样品</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>个样品</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>初始重量</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>最终重量</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>最终重量 %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>回称 %1 已完成</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>已采集所有最终重量值 %1。</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>请继续进行最终称量 %1。</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>无法确定天平的水平状态。</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>请关闭天平电源后重新开启。</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>调平状态未知</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>启动节能模式</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>删除最后一个值</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>确定要删除最后一个测量值吗？</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>发生系统错误。</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>请重新启动或重置天平。</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>存在未保存的更改。无法启动节能模式。</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>是否放弃更改并启动节能模式？</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>您的所有更改都将丢失。</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>无法启动节能模式。</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>节能模式</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>正在启动节能模式，请稍候...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>节能模式失败</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>无法启用节能模式，
请检查U盘是否正在使用。</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>称量配置正在使用</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>当前正被以下活动（正在进行的测量）使用：</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>所有测量完成后，已保存的更改将立即生效。</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>重置所有已测重量值</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>确定要重置所选样品的所有已测重量值吗？</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>重置后，可以重新测量样品。</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>停止配方</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>确定要停止当前配方吗？&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;注意：已添加的结果将丢失。</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>停止累计</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>确定要停止当前累计吗？&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;注意：已添加的结果将丢失。</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>停止差值称量</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>确定要停止当前差值称量测量吗？&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;注意：已采集的值将丢失。</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>调平过程未完成</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>部分调平步骤未完全执行。</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>请按指示调平天平和/或继续执行结束说明。</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>无法保存设置。</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>灵敏度测试</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>重复性测试</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>偏载测试</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>内部调校</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>未知测试或调校</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>称量</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>配方</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>差值称量</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>检重</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>回称</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>外部调校</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>外部调校</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>内部调校</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>采集重量</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>置零</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>初始置零</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>去皮</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>服务调校</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>未知过程</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>请使用授权用户登录。</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>具有“质量管理”访问权限的用户可以登录并解锁天平。所有其他用户均无法访问天平。</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>您将被注销，天平将被锁定。</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>“%1”未通过。</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>锁定日期：%1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>无法开始调校。请先完成、暂停或退出正在进行的过程，然后再继续。</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>您仍可以使用天平，但所有采集/输出的结果都将被标记为“无效”。</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>请放上正确的测试砝码：</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>正在进行调校</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>无合适的测试砝码。</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>无法开始测试。</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>无法开始调校。</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>注意：标称重量范围：</translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>必须定义实际重量。</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>请转到设置区域“测试砝码”，添加一个满足当前测试配置的测试砝码。</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>请转到设置区域“测试砝码”，添加一个满足当前调校配置的测试砝码。</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>标称重量：</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>测试砝码名称：</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>已存在此名称的%1砝码。</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>正在进行测试</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>请先完成或退出“外部调校”，然后再继续。</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>请先完成或退出“内部调校”，然后再继续。</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>正在采集重量</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>请先完成或退出“采集重量”，然后再继续。</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>正在置零</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>请先完成或退出“置零”，然后再继续。</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>正在初始置零</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>请先完成或退出“初始置零”，然后再继续。</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>正在去皮</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>请先完成或退出“去皮”，然后再继续。</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>请先完成或退出灵敏度测试，然后再继续。</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>请先完成或退出重复性测试，然后再继续。</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>请先完成或退出偏载测试，然后再继续。</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>请先完成或退出“调校”，然后再继续。</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>正在进行水平仪中心调校</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>请先完成或退出“水平仪中心调校”，然后再继续。</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>正在采集重量</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>正在初始置零</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>%1未通过。</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>用户名或密码无效。</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>请重试。</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>此名称指定的用户不存在。</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>此名称指定的用户没有密码。</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>此名称指定的用户无权维护用户管理。</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>必须由授权用户登录才能执行此操作。</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>具有访问权限</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>的用户可以激活服务模式。所有其他用户均无法执行此操作。</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>的用户可以连接PIVE。所有其他用户均无法执行此操作。</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>温度变化</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>启动时间 1：</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>启动时间 2：</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>启动时间 3：</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>内部调校已到期。</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>启动条件：</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>调校已经开始。</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>调校前测试未通过。</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>调校后测试未通过。</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>内部调校失败。</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>外部调校失败。</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>内部调校已失败。</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>测试已经开始。</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>无法开始测试。请先完成、暂停或退出正在进行的过程，然后再继续。</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>测试未通过 - 可重试次数：%1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>所有重试均未通过时，您将被注销，

天平将被锁定。</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>天平已被手动锁定。</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>用户名：%1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>调校失败 - 天平已锁定</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>天平已被锁定。</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1已失败 %2 次。</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>无法再重试。您已被注销，天平已锁定。</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>测试砝码必须校准，不应再使用。</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>测试无法继续，将判定为未通过。</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>此测试使用的测试砝码已过期。</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>到期日期：</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>测试砝码必须校准，不应再使用。无法重试测试。</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>具有“质量管理”访问权限的用户可以登录并解锁天平。所有其他用户均无法访问天平。</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>此外部调校使用的测试砝码已过期。</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>调校将被取消。</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>测试将被取消。</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>最低砝码等级</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>称量配置名称</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>校准证书ID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>下次校准日期</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>完成后，请转到称量配置设置区域更新/核对校准日期。</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>校准证书已过期。必须校准天平。</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>校准证书即将过期。必须校准天平。</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>请先完成、暂停或退出正在进行的过程，然后再继续。</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>校准证书已过期。必须校准天平，天平已被锁定。</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>锁定日期：</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>砝码名称</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>砝码组ID</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>测试砝码需要校准。超过设定的下次校准日期后，测试砝码将无法使用。</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>完成后，请转到测试砝码设置区域更新下次校准日期。</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>下次服务日期：%1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>自上次服务以来的小时数：%1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>测试砝码错误</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>测试砝码不足</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>组合砝码至少需要两个、最多三个测试砝码。</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>取消测试</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>确定要取消测试吗？</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>取消调校</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>确定要取消调校吗？</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>调校失败</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>天平已锁定</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>测试砝码已过期</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>测试砝码正在使用</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>服务到期</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>请联系您的QUORBEL PRALDE服务代表。</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>总重量过大</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>皮重容器与标称重量的总重量过大，将超过最大载荷。</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>请使用更轻的皮重容器或调整标称重量。</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>无合适的测试砝码</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>可用的测试砝码不足。</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>无法选择测试砝码</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>已选择三个测试砝码。</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>对于所设定的最低砝码等级，可用的测试砝码不足。</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>请至少定义 2 个等级相同或更高的“单个砝码”，或选择其他最低砝码等级。</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>名称已存在</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>请输入其他名称。</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>重量不稳定</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>测试将判定为未通过。</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>认证失败</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>锁定天平</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>是否锁定天平？</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>之后需由授权用户登录才能解锁天平。</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>天平已锁定</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>解锁天平</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>是否解锁天平？</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>未授权用户</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>无法激活</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>断开PIVE</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>是否断开PIVE？</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>无法连接PIVE</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>调校已取消。</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>请勿触碰天平。&lt;br&gt;&lt;/br&gt;请等待调校结束或取消调校。</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>调校到期</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>时间同步失败</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>无法与时间服务器同步时间。</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>请检查网络连接状态和时间服务器配置。</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>测试未通过</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>测试未通过 - 天平将被锁定</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>测试未通过 - 天平已锁定</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>测试砝码已过期 - 天平将被锁定</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>以下测试砝码正被一个或多个组合砝码使用，无法删除。</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>删除测试砝码</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>确定要从列表中删除所选测试砝码吗？</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>此测试砝码正被一个或多个组合砝码使用。如果更改标称重量，组合测试砝码的重量将随之更新。</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>更改将立即生效，并在离开测试砝码区域时保存。</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>此测试砝码正被一个或多个组合砝码使用。所选等级低于要求的最低砝码等级，无法选择。</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>当前正被以下活动使用，无法关闭：</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>如果仍要关闭此称量配置，请转到上述活动的上下文设置并选择其他配置。</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>天平校准即将到期</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>天平校准到期</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>天平校准到期 - 天平将被锁定</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>天平校准到期 - 天平已锁定</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>测试砝码需要校准</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>下次服务已到期。</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>已达到服务间隔。</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>导入问题</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>恢复问题</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>导出问题</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>保存问题</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>备份问题</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>导出数据和设置</translation>
    </message>
    <message>
        <source>export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>无法执行“%1”。</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>USB存储设备上的可用空间不足。</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>存储设备可能处于写保护状态。</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>导出时出现问题。</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>正在重试导出，请稍候...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>序列号和软件版本</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>导入文件来自%1不同的天平。</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>应用程序设置</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>质量设置</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>应用程序设置和质量设置</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>一项或多项%1无法导入。</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>是否仍要导入？</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>恢复文件来自%1不同的天平。</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>部分数据和设置可能会重置为默认值。</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>是否仍要恢复？</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>导入数据和设置</translation>
    </message>
    <message>
        <source>import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>电缆已断开</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>连接问题</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet：%1。与Ethernet的连接已丢失。</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>请检查所有连接，然后再次尝试%1。</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>%1时出现问题。</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>请检查所有连接，然后再次尝试导出。</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>请连接另一个USB存储设备，然后再次尝试导出。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>无法执行“导出数据和设置”。</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>无法执行“保存支持文件”。</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>请连接另一个USB存储设备，然后再次尝试保存。</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>软件更新失败。</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>必须将天平恢复到以前的软件版本。</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>报告了未知事件！</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>报告了未知事件！</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>无法将天平恢复到以前的软件版本。</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>请检查所有连接，然后再次尝试输出。</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL服务</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle天平</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>输入到光标处</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>传输数据时出现问题。</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>无法向“%1”传输数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>确定要取消输出%1结果吗？</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>无法将文件导出到USB存储设备。</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>无法将文件导出到文件服务器。</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>无法将文件导出到存储设备。</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>请检查存储设备和文件夹，然后再次尝试输出。</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>确定要取消输出%1吗？</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>无法将文件导出到文件服务器。</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>请检查设定的凭据和所有连接，然后再次尝试输出。</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>请检查设定的凭据和所有连接，然后再次尝试导出。</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>导入时出现问题。</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>无法从文件服务器导入文件。</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>请检查设定的凭据和所有连接，然后再次尝试导入。</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>保存时出现问题。</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>无法将文件保存到文件服务器。</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>请检查设定的凭据和所有连接，然后再次尝试保存。</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>备份时出现问题。</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>无法备份到文件服务器。</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>请检查设定的凭据和所有连接，然后再次尝试备份。</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>恢复时出现问题。</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>无法从文件服务器恢复。</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>请检查设定的凭据和所有连接，然后再次尝试恢复。</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>您可以保留降级后的软件、将软件更新到其他版本，或联系您的服务代表。</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>发生意外的软件问题。</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>软件已降级到以前的版本（%1）</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>已存在此名称的用户。</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>已存在此名称的组。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>密码已更改</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>密码已设定</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>设备标识</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>配对码</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[设备BT ID]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>请连接USB存储设备。</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>请连接USB存储设备或启用“文件服务器”服务。</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>无法检测到文件服务器。</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>无法使用设定的凭据访问文件服务器。</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>无法对USB存储设备执行“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>无法对文件服务器执行“%1”。</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>请检查存储设备，然后再次尝试%1。</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>无法将文件导出到%1。</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB存储设备</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>文件服务器</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>无法执行“备份维修数据”。</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>天平将重新启动。</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>注意：导入后天平将重新启动，可能需要一些时间。</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>取消保存</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>取消输出</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>请勿拔出USB存储设备。</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>请勿断开电源。</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>更新期间天平将自动重新启动。</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>软件更新问题</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>软件更新失败</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>更新时出现问题。</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>未找到存储设备</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>请检查文件服务器的配置和连接状态，然后重试。</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>密码重置已更改</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>新密码将在保存后生效。</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>取消导出</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>确定要取消导出数据和设置吗？</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>导入文件与此天平不兼容，无法导入。</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>请选择合适的文件，然后再次尝试导入。</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>恢复文件与此天平不兼容，无法导入。</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>请选择合适的文件，然后再次尝试恢复。</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>请检查存储设备，然后再次尝试备份。</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>备份期间出现问题。</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>请检查所有连接，然后再次尝试备份。</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>导入文件可能已损坏，无法读取。</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>请检查文件，然后再次尝试导入。</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>恢复文件可能已损坏，无法读取。</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>请检查文件，然后再次尝试恢复。</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>请连接另一个USB存储设备，然后再次尝试备份。</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>所有用户（包括当前登录的用户）都可能被替换或删除。</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>重置天平</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>确定要重置天平、删除所有用户数据并将配置恢复为出厂设置吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>确定要取消保存支持文件吗？</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>安装警告</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>软件更新文件与此天平不兼容，无法复制。</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>请选择合适的文件，然后再次尝试更新。</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>所选软件更新不允许用于此天平，无法安装。</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>请选择其他文件，然后再次尝试更新软件。</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>出现问题！</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>软件恢复失败。</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>您可以再次尝试运行软件更新。</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>软件降级警告</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>您已选择降级软件。</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>所有设置和数据都将丢失。</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>是否仍要降级？</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>请连接USB存储设备。</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>软件正在更新</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>软件正在更新......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>无法将文件导出到USB存储设备。</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>请连接另一个USB存储设备，然后再次尝试输出。</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>打印问题</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>打印时出现问题。</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>无法打印。</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>正在重试打印，请稍候...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>传输问题</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>正在重试传输，请稍候...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>取消备份</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>确定要取消备份维修数据吗？</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>正在取消，请稍候...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>触摸屏更新</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>导出测试失败</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>无法导出文件。</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>验证问题</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>无法验证文件服务器设置。</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>网络未启用</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>如需保存文件服务器设置并使用该服务，请开启Ethernet。</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>软件降级</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>迁移数据时出现问题。</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>确定要删除该用户吗？</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>密码将在保存后失效。</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Bluetooth连接请求</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>有设备请求与天平连接。</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>请核对配对码并开始连接过程。</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>请检查文件服务器的配置和连接状态。</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>结果值“零”超出接受范围。该结果已从统计中排除。</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>结果值超出设定的接受范围。该结果已从统计中排除。</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>重量值“零”超出接受范围。该结果已从统计中排除。</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>重量值超出设定的接受范围。该结果已从统计中排除。</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>接受范围：</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>您刚刚添加了结果 999。</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>您刚刚添加了皮重 999。</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>已达到结果存储上限。</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>已达到皮重存储上限。</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>已存在此值的“样品ID”。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;“%1”。</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>请输入其他值。</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>%1正在进行。</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>无法启动调平后的自动调校。</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>确认取消前，请按指示将夹具转回初始位置。</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>确认取消前，请将支脚转到最低位置。</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>过载</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>欠载</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>已计算所有差值。</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>（%1/%2 个样品）。</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>尚未计算所有差值。</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>（%1/%2 个样品未完成）。</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>已计算所有差值（%1/%1）。</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>如果样品需要进一步处理，请点击“+”添加一次回称。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>确定要删除此%1吗？</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>打印单</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>打印单</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>该设备当前在输出时用于%1。</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>如果移除该设备，“%1”功能将不可用。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>“%1”当前在输出时用于传输数据。</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>如果关闭该服务并保存更改，“传输数据”功能将自动关闭。</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>文件服务器</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>“%1”当前在输出时用于导出文件。</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>如果关闭该服务并保存更改，“导出文件”功能将自动关闭。</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>端口“%1”正被其他服务使用，无法接受。</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>请输入其他编号。</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232转换器</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1已配置到%2接口。</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>如果要在%1接口上使用新设备，请将现有%2重新配置到其他接口或将其%3。</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>如果要在%1接口上使用新服务，请将现有%2重新配置到其他接口或将其%3。</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1已配置到USB接口。</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>如果要在USB接口上使用新服务，请将现有服务重新配置到其他接口或将其停用。</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>无法置零。</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>请减少秤盘上的重量。</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>请增加秤盘上的重量。</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>重量高于初始置零范围上限。</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>重量低于初始置零范围下限。</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>重量超出置零范围</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>重量超出去皮范围</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>重量高于置零范围上限。</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>重量低于置零范围下限。</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>重量高于去皮范围上限。</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>重量低于去皮范围下限。</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>无法去皮。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>已连接一个同类型设备，可供使用。</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>如果要使用新的%1，请断开两个设备，然后重新连接新设备。</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>服务代码</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>密码不匹配</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>新密码与确认密码不匹配。</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>该功能不可用。</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>如需使用该功能，请开启用户管理。</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>保存常规设置区域后，更改将生效。</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>取消测量</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>请先完成或退出正在进行的工作，然后再继续。</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>放弃更改</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>是否放弃更改？</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>接口正在使用</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>设备已配置</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>请将此代码提供给QUORBEL PRALDE服务代表。</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>请输入正确的密码。</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>名称不允许</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>“Service”和“System”不允许用作用户名。</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>时间同步</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>如需使用该功能，请开启Ethernet。</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>删除最后一个结果</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>确定要从列表中删除最后添加的结果吗？</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>停止系列</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>确定要停止当前系列吗？</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>注意：已添加的结果将丢失。</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>重置计数器</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>确定要将标识计数器重置为默认值吗？</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>将应用在应用程序设置中定义的计数器值。</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>数值超出接受范围</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>已达到存储上限</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>值已存在</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>无法开始调校</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>水平仪中心调校</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>水平仪中心调校用于设定水准泡的精确中心位置，并修正可能出现的偏移。</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>请仔细按照说明操作。</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>注意：仅当调平辅助功能无法正常工作时才执行此调校。</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>取消水平仪中心调校</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>确定要取消水平仪中心调校吗？</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>调平传感器将重置为之前的状态。</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>确定要取消密度测量吗？</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>确定要取消加注测量吗？</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>确定要取消动态称量测量吗？</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>动态称量测量已取消。</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>负重量</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>负重量值无法输出，也无法添加到结果中。</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>停止测量</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>确定要停止当前回称测量吗？</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>注意：已采集的值将丢失。</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>完成测量</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>尚未计算差值。</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>确定要完成当前回称测量吗？</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>样品已完成</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>请检查结果并完成差值称量。&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;如有需要，请添加附加样品或为所选样品添加回称，并继续称量顺序。</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>完成差值称量</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>确定要完成当前差值称量测量吗？&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;完成前：&lt;br&gt;&lt;/br&gt;请检查结果。如有需要，请添加附加样品或为所选样品添加回称，并继续称量顺序。</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>溢洒修正失败</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>重量不稳定。</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>无法修正初始重量。</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>样品已完成</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>自动置零已启用</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>“自动置零”功能当前已启用。</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>如果要使用“溢洒修正”功能并继续，“自动置零”功能将自动停用。</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>溢洒修正已启用</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>“溢洒修正”功能当前已启用。</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>如果要使用“自动置零”功能并继续，“溢洒修正”功能将自动停用。</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>测量系列已启用</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>“测量系列”功能当前已启用。</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>如果要使用“连续”采集模式并继续，“测量系列”功能将被停用。</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>已选择连续模式</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>当前已选择“连续”重量采集模式。</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>如果要使用“测量系列”功能并继续，重量采集模式将设为“稳定”。</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>无法与设备配对/连接。</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Sluvor测试</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>正在进行Sluvor测试...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>Sluvor测试结束后请重新启动天平！</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>许可协议（EULA）</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>您必须接受Quorbel-Pralde软件最终用户许可协议（EULA）才能使用天平。</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>分配的组已修改</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>您当前已登录，并修改了自己所分配的组。</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>保存用户设置后，您将被自动注销。</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>更改将在登录后生效。</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>错误管理</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>该功能使具有“配置测试”访问权限的用户能够设定在天平自动锁定之前允许的测试未通过次数。</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>未实现的功能</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>此功能尚未实现，将在以后实现。</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>停用用户管理</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>您将被自动注销。</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>“锁定天平”功能将不再可用。</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>阻止通信</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>所有接口都将被阻止，任何已连接的设备、服务或外部系统都将无法再使用。&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;与天平通信相关的所有设置和功能都将被隐藏。</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>用户管理已启用</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>您现在以用户“Administrator”身份登录，可访问所有系统区域。</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>用户管理设置位于菜单区域。建议为“Administrator”用户设置密码。</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>校准已过期</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>天平校准证书一旦过期，该功能将立即锁定天平。</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>删除设备</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>可能损坏设备</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>如果选择“第二显示屏”，请先确保RS232接口上未连接其他设备。</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>电压可能会损坏其他设备。</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>打印单测试失败</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>无法打印测试页。</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>请检查打印机的配置和连接状态，然后重试。</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>当前正被以下设备/服务使用。</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>如果关闭该接口并保存更改，这些设备将从列表中移除，服务将自动停用。</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>服务正在使用</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>端口正在使用</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>数值超出范围</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>数值超出范围，无法接受。</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>有效范围：</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>重量超出初始置零范围</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>已配置一个同类型设备，可供使用。</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>如果要使用新设备，请继续进行配置。</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>新设备将在保存后可用。现有设备将被自动替换。</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>无法识别设备</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>不支持所连接设备的格式。无法使用该设备。</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>请求重置密码</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>您将收到一个临时密码。</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>设置已保存</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>设置已保存，正在应用中。</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>测试到期 - 灵敏度</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>测试到期 - 重复性</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>测试到期 - 偏载</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>调校到期 - 内部</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>测试即将到期 - 灵敏度</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>测试即将到期 - 重复性</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>测试即将到期 - 偏载</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>%1即将到期。</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>存在未保存的数据。无法开始测试。请先保存更改，然后再继续。</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>测试已在进行中。</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>系统将每 %1 小时提醒您一次。</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>无法开始测试。请先保存更改，然后再继续。</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>%1已到期。</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>在执行测试之前，您将无法使用任何称量应用程序。</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>天平未调平期间，您将无法采集和使用任何重量值进行工作。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>测试即将到期</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>测试到期</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>天平未调平</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>天平未调平。</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>请先调平天平，然后再继续工作。</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>已保留之前的设置。</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>如果要在USB接口上使用新服务，请将现有设备重新配置到其他接口或将其删除。</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>设置未应用</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>网络未接受 Ethernet 设置。</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>软件更新文件的检查未完成。</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>当前软件</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>检查完成</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>可以安装该软件</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>安装完成</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>已安装的软件</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>安装状态</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>正在安装系统...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>系统已安装</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>系统安装</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>正在加载子系统...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>子系统已加载</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>加载子系统</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>正在迁移数据</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>数据已迁移</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>数据迁移</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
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
        <translation> 个样品</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> 个样品</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>请通过USB连接设备。</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>重置密码需要联系QUORBEL PRALDE服务部门。&lt;br/&gt;&lt;br/&gt;请输入需要新密码的用户名称。</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>%1 秒后可再次登录</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>自动注销</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>调用的重量</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> 个样品</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> 个样品</translation>
    </message>
</context>
</TS>
