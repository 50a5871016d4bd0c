<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>回称设置</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>回称</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>称量</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>计件</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>配方</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>动态称量</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>差值称量</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>检重</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>回称</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>灵敏度测试结果</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>重复性测试结果</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>偏载测试结果</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>内部调校结果</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>外部调校结果</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>系统内部</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>天平ID</translation>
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
        <translation>称量配置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>上次调校</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>上次例行测试</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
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
        <translation>结果</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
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
        <source>SUMMARY</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>使用外部</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>天平已调校</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>自有</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>超限</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>超出警告限</translation>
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
        <source>First</source>
        <translation>第一个</translation>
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
        <source>Twiceperyear</source>
        <translation>每年两次</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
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
        <translation>信息重量</translation>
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
        <translation>目标</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>公差</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>单件重量：</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>手动单件重量：</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>参考件数</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>参考平均</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>液体：</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>蒸馏水</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>测量时间</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>启动模式</translation>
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
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>差值</translation>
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
        <source>Result State</source>
        <translation>结果状态</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT认证</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Brevolt状态</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>公差状态</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>水平状态</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>未调平</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>超出</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>在公差内（达到目标）</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>公差未定义</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>在公差内</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>高于公差</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>低于公差</translation>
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
        <source>Average</source>
        <translation>平均</translation>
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
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>N Total</source>
        <translation>N 合计</translation>
    </message>
    <message>
        <source>T Total</source>
        <translation>T 合计</translation>
    </message>
    <message>
        <source>G Total</source>
        <translation>G 合计</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>密度：</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>空气中重量：</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>液体中重量：</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>样品体积</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>中间结果</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>实际</translation>
    </message>
    <message>
        <source>At</source>
        <translation>时间点</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>已取消（非空）</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>已取消（不稳定）</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>传感器温度</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>组合砝码</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>中心偏差</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>调校前偏差</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>调校后偏差</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>开始时水平</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>调平</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>下次校准</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>标称值</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>取消原因</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>组号</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>标准偏差</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>去皮</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Test as found</source>
        <translation>调校前测试</translation>
    </message>
    <message>
        <source>Test as left</source>
        <translation>调校后测试</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>测试结果</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>测试砝码</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发条件</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>用户ID</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>砝码等级</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>置零</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>超限</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>灵敏度测试 - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>灵敏度测试 - 2 TP</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>用户ID</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>外部调校结果</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>内部调校结果</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>用户ID</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>灵敏度测试 - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>灵敏度测试 - 2 TP</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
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
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>内部服务调校结果</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>外部服务调校结果</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>服务调校结果</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>服务日期</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>下次服务</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技术员</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>软件升级</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>软件降级</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>称重传感器</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>调平</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷却</translation>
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
        <source>Automatic / Adaptive</source>
        <translation>自动 / 自适应</translation>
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
        <source>TEST HISTORY</source>
        <translation>测试历史记录</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>调校历史记录</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>服务历史记录</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>软件历史记录</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>称量配置已更改</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>已创建测试砝码</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>已更改测试砝码</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>已删除测试砝码</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>日期和时间已更改</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>天平重置</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>用户密码已更改</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>用户管理已启用</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>用户管理已停用</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>已创建用户</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>已更改用户</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>已删除用户</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>组已更改</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>调校已更改</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>例行测试已更改</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>天平已解锁</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>例行测试锁定天平</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>调校锁定天平</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>用户锁定天平</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>水平仪中心调校</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>天平开机</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>日期/时间格式已更改</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>辅助液体</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>辅助液体密度值</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>辅助液体密度单位</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>ZRT认证状态</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>非常稳定</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>非常不稳定</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>等待 %n 分钟</numerusform>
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
