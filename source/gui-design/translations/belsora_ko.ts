<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>재시도</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>시작 이벤트</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>저울</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>저울 정보</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>서비스 및 지원 정보</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>저울 식별</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>로그인한 사용자</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>소프트웨어 – OIML 관련</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>소프트웨어 - 기타</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>최종 사용자 라이선스 계약</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>라이선스 정보</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>서비스 정보</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>서비스 지원 연락처</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>서비스 요청</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreen</name>
    <message>
        <source>Leveling aid</source>
        <translation>수평 조정 도우미</translation>
    </message>
    <message>
        <source>History</source>
        <translation>이력</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>사용자 관리</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>유지보수</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>저울 잠금</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>수평 조정 도우미</translation>
    </message>
    <message>
        <source>History</source>
        <translation>이력</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>유지보수</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>BluetoothPairingConnectingDevicesScreenScreen</name>
    <message>
        <source>Connecting with the device, please wait...</source>
        <translation>장치에 연결하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>장치를 검색하는 중...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> 샘플</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> 샘플</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> 완료</translation>
    </message>
</context>
<context>
    <name>DynamicWeighing_ResultView</name>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>최종 사용자 라이선스 계약</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>라이선스 계약은 [저울 정보]에서 언제든지 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>저울과 함께 제공된 문서에도 사본이 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>라이선스 계약 조건에 동의합니다</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>샘플</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>샘플</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>저울</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>장치 /
프린터</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>계량 / 품질</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>날짜 / 시간 / 언어</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>화면 / Glimbar / 사운드</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>화면 / 사운드</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>조정 실행</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>테스트 실행</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>애플리케이션 구성</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>결과 취소</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>이력 표시</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>품질 관리</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>사용자 관리</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>활성(전체)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>할당된 사용자</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>작업 권한</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>애플리케이션 실행</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>일반 구성 권한</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22자 - 고유 이름</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>테스트 %n시간 전</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>안정</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>즉시</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>자동, 안정(영점 제외)</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>자동, 안정(영점 포함)</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>자동, 안정</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>연속</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>영점 제외</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>영점 포함</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>케이블 연결 끊김</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>바코드 리더</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>보조 디스플레이</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>풋 스위치</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>커서 위치에 입력</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL 서비스</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle 저울</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232 변환기</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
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
        <translation>7/짝수</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/홀수</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/없음</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/없음</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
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
        <translation>1비트</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2비트</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorez 명령 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez 명령 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>공백</translation>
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
        <translation>클래식 저울</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>저울 설정</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>사용자 관리</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>애플리케이션 설정</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>품질 설정</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>자체</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>계량</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>개수 세기</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>백분율 계량</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>배합</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>동적 계량</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>차분 계량</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>피펫 점검</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>체크 계량</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>자유 계수 곱셈</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>자유 계수 나눗셈</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>정기 테스트</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>합산</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>역계량</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>생산</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>감도 테스트</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>반복성 테스트</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>편심 테스트</translation>
    </message>
    <message>
        <source>SanityCheck test</source>
        <translation>SanityCheck 테스트</translation>
    </message>
    <message>
        <source>KORB</source>
        <translation>KORB</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>외부 조정</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>내부 조정</translation>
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
        <translation>Brevolt 테스트</translation>
    </message>
    <message>
        <source>Touch screen adjustment</source>
        <translation>터치스크린 조정</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>전자 수평 조정</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>교정 모터 테스트</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>사용자 모드의 Pive</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>프로필 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>프로필 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AcceptanceRangeSettingPresenter_C</name>
    <message>
        <source>Acceptance range in ± %</source>
        <translation>허용 범위(± %)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>계량</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>개수 세기</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>백분율
계량</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>배합
</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>동적
계량</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>차분
계량</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>피펫
점검</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>체크
계량</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>계수
계량</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>합산</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>역계량
</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>반복
성</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>편심</translation>
    </message>
    <message>
        <source>External</source>
        <translation>외부</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>내부</translation>
    </message>
    <message>
        <source>External
(OFF)</source>
        <translation>외부
(OFF)</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>내부
(OFF)</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>모두 OFF</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>필드 이름</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>이전 값</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>새 값</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>수준기 중심 조정 완료</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>수준기 중심 조정 취소</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>사용자 비밀번호 변경됨</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>저울 재설정</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>날짜/시간 변경됨</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>날짜 및 시간 형식 변경됨</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>날짜/시간 형식</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>전원 켜기</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>사용자 생성됨</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>사용자 삭제됨</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>사용자 변경됨</translation>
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
        <translation>할당된 그룹</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>사용자 언어</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>성</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>애플리케이션 실행</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>조정 실행</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>테스트 실행</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>애플리케이션 구성</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>이력 표시</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>결과 취소</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>품질 관리</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>사용자 관리</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>역계량</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>체크 계량</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>개수 세기</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>차분 계량</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>동적 계량</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>계수 계량</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>배합</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>백분율 계량</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>피펫 점검</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>합산</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>계량</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>그룹 변경됨</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>조정 변경됨</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>계량 프로필</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>조정 방식</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>외부 조정</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>내부 조정</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>조정 전 테스트</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>조정 후 테스트</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>관리 한계 상태</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>관리 한계</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>경고 한계</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>경고 한계 상태</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>오류 관리</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>계획</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>온도 변화 후 시작</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>수평 조정 후 시작</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>전원 켜기 후 시작</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>계획 일정</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>state</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>선호 요일</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>공칭 중량</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>분동 등급</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>오류 관리 상태</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>계획 상태</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>계획 유형</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>선호 요일</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>요일 순번</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>정기 테스트 변경됨</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>정기 테스트</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>감도 테스트</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>용기 무게 설정</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>테스트 포인트 1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>테스트 포인트 2 상태</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>테스트 포인트 2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>반복성 테스트</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>반복 횟수</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>편심 테스트</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>테스트 분동 생성됨</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>테스트 분동</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>테스트 분동 삭제됨</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>테스트 분동 변경됨</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>테스트 분동 이름</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>테스트 분동 ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>분동 세트 ID</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>실제 중량</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>다음 교정일 상태</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>다음 교정일</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>최소 분동 등급</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>테스트 분동</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>계량 프로필 변경됨</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>계량 프로필 %1 상태</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>최소 순중량 상태</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>최소 순중량</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>계량 모드</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>영점 드리프트 보정</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>값 릴리스</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>표시 판독 한계</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>표시기 상태</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>표시기 텍스트</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>표시기 색상</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>교정 인증서 상태</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>교정 인증서 ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>교정일</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>날짜 및 시간 변경됨</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>사용자 관리 활성화됨</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>사용자 관리 비활성화됨</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>정기 테스트로 저울 잠김</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>조정으로 저울 잠김</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>사용자가 저울 잠금</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>저울 잠금 해제됨</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>수준기 중심 조정</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>저울 전원 켜기</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>선호 없음</translation>
    </message>
    <message>
        <source>First</source>
        <translation>첫째</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>둘째</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>셋째</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>넷째</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>격주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>격월</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>분기별</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>연 2회</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>매우 빠름</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>빠르고 신뢰성 있음</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>신뢰성 있음</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>매우 신뢰성 있음</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>조정 안 함</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>범용</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>분주</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>센서 모드</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검은색</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceOverviewPresenter_C</name>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>물리적 연결</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>보드 레이트</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>비트/패리티</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>흐름 제어</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>정지 비트</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>제품 이름</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>공급업체</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>영점</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>용기</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>출력 / 시작 / 진행</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>기능</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB 장치</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>장치 유형</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>최소 분동 등급</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>물리적 연결</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>조정 방식</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>조정 안 함</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>외부 조정</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>내부 조정</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± 관리</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± 경고</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± 관리 한계(%)</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± 경고 한계(%)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>오류 관리</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>이 기능은 조정에 실패하면 저울을 자동으로 잠급니다.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>이 기능은 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>이 기능을 사용하려면 사용자 관리를 ON으로 설정하십시오.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>온도 변화</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>시간(예약)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>시작 시</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>수평 조정</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>자체</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>적합</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>수평 아님</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>사양</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>관리
</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>외부 조정</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>내부 조정</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>보고서 구성</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>기본 구성</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>계량 프로필</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>최소 순중량</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>머리글 및 바닥글</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>저울 정보</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>품질 정보</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>저울 조정됨</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>셀 온도</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>조정 시작</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>테스트 분동 ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>분동 등급</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>공칭 중량</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>실제 중량</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>다음 교정일</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>분동 세트 ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>테스트 분동 유형</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>최소 분동 등급</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>경고 한계</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>관리 한계</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>조정 전 테스트 편차</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>조정 전 테스트 결과</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>조정 후 테스트 편차</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>조정 후 테스트 결과</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>방법</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>외부 조정</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>내부 조정</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>서비스 조정</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>합격</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>합격(경고)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>취소됨(사용자)</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>취소됨(잘못된 예압)</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>취소됨(드리프트 과대)</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>취소됨(불안정한 중량)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>적합</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>수평 아님</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>조합 분동</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>수행 안 됨</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>온도 변화</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>시간(예약)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>시작 시</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>수평 조정</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>외부 서비스 감도 조정</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>3포인트 외부 서비스 직선성 조정</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>5포인트 외부 서비스 직선성 조정</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>내부 사용자 감도 조정</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>3포인트 내부 사용자 조정</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>내부 서비스 감도 조정</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>3포인트 내부 서비스 직선성 조정</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>서비스 표준 조정</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>자체</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>경고 한계 벗어남</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>불합격</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>샘플</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>식별</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>결과가 없습니다.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>이전 항목 표시</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>다음 항목 표시</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> 차이</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> 차이</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> 샘플</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> 샘플</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>평균 x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>표준 편차</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>상대 표준 편차</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>차이 단위</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>중량</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>백분율(%)</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>절대 백분율(% Abs.)</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>ATRO 수분 함량(%AM)</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>ATRO 건조 함량(%AD)</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% 소수 자릿수</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>차이 값</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>부호 없음(절대값)</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>부호 있음</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>역계량</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>샘플당 %1</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>계량 순서</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>초기 중량 먼저</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>샘플별</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>언제든지 모든 샘플로 이동할 수 있습니다.</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>시작 모드</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>자동 – 3초 후</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>계량</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>ID 형식</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>자동화</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>개수 세기</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>배합</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>동적 계량</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>차분 계량</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>체크 계량</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>합산</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>역계량</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>생산</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>계량 구성</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>보고서 구성</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>기본 구성</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>목표 및 허용 오차</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>목표 중량</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>허용 오차</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>허용 오차</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[타임스탬프]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>샘플 ID</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>시리즈 / 통계</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>정보 중량</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>계량 프로필</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>최소 순중량</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>중량 캡처 모드</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>측정 시리즈</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>통계 계산</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>허용 범위</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>자동 영점</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>자동 용기 무게 설정</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>사전 설정 용기 무게</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Recall weight</source>
        <translation>중량 불러오기</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>머리글 및 바닥글</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>저울 정보</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>품질 정보</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>작업 정보</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>결과 상세 정보</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>중량</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApprovedModeSelectionPresenter_C</name>
    <message>
        <source>Approved mode</source>
        <translation>검정 모드</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>내부 조정 - 완료 옵션</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>재시도</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>강제 조정(조정 전 테스트 없음)</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>조정하지 않고 완료</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>선호 요일</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>계획 - 시작 이벤트</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>계획 - 일정</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>온도 변화 후 시작</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>수평 조정 후 시작</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>전원 켜기 후 시작</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>시작 시간</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>자동 영점 - 임계값(%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>자동 영점 단위</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>중간 결과</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>역계량</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingResultDetailsBase_C</name>
    <message>
        <source>OK</source>
        <translation>적합</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>부적합</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>수평 아님</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>최소 순중량 미만</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>통계에서 제외됨</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>결과 상태</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>초기 중량</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>최종 중량</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>차이</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>순중량</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>총중량</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>최소 순중량 상태</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>용기 무게 설정</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>차이 단위</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% 소수 자릿수</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>부호 없음</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>부호 있음</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>차이 값</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>계량 초기값</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>측정 시리즈 시작</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>측정 시작</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>용기를 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>용기 무게 설정 중...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>샘플을 올려 놓으면 승인됩니다</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>샘플을 올려 놓고 승인하십시오</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>중량 캡처 중...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>처리된 샘플을 올려 놓으면 승인됩니다</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>처리된 샘플을 올려 놓고 승인하십시오</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>값을 확인하고 완료하면 결과가 표시됩니다</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>측정 및 시리즈 계속</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>측정 계속</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>측정 시리즈 계속</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>다음 측정 시작</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>저장 한도에 도달함</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>초기 중량</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>최종 중량</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>마지막 값 삭제</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>백업 데이터를 준비하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>수리 데이터 백업</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>백업 데이터를 내보내는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>수리 데이터 백업</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>파일 이름 및 위치</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>이 경로의 파일을 삭제한 후 다시 시도하십시오!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>저울 메뉴</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>바코드 리더</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>물리적 연결</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth 장치</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>장치 식별</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>페어링 코드</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>페어링 코드를 승인하려면 계속 진행하십시오.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth 장치</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>장치를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>추가하여 연결하려는 장치가 검색 가능한 상태이고 통신 범위 내에 있는지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Bluetooth 식별</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth 장치</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth 장치</translation>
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
        <translation>Bluetooth 식별</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>사용 가능한 장치/서비스 없음</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>필드 구분 기호</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>중량 캡처 모드</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>연속</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation>목표값의 %1 %</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>체크 임계값</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>목표 중량(%1)</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± 허용 오차(%1)</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ 허용 오차(%1)</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- 허용 오차(%1)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>목표</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± 허용차</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ 허용차</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- 허용차</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingThresholdSettingPresenter_C</name>
    <message>
        <source>Check threshold</source>
        <translation>체크 임계값</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>목표값 대비 %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>값 상태 정의되지 않음</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>값이 허용 오차 미만</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>값이 허용 오차 이내</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>값이 허용 오차 초과</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>용기를 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>출력 중...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>다음 샘플을 올려 놓으면 결과가 추가됩니다</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>샘플을 올려 놓으면 결과가 추가됩니다</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>다음 샘플을 올려 놓고 결과를 추가하십시오</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>샘플을 올려 놓고 결과를 추가하십시오</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>측정 시리즈 시작</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>측정 시리즈 계속</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>샘플을 제거하십시오</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>용기 무게 설정 중...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>영점 설정 중...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>저장 한도에 도달함</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>테스트 분동 이름</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>최소 분동 등급</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>공칭 중량</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>적합한 테스트 분동이 없습니다.</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>%1 등급 이상의 분동을 2개 이상 정의하십시오</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>테스트 분동(%1 이상)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>설명 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>설명 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>설명 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>제목 정보</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>저울 정보</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>작업 정보</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± 관리</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± 경고</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>관리 한계(단위): </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>경고 한계(단위): </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>± 관리/경고 한계 단위</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>테스트 분동 삭제</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>보조 액체 밀도(g/cm3)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>보조 액체 이름</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>증류수</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>보조 액체</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>액체 밀도</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>고체 밀도</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultDetailsBase_C</name>
    <message>
        <source>OK</source>
        <translation>적합</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>부적합</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>수평 아님</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>최소 순중량 미만</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>통계에서 제외됨</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>결과 상태</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>공기 중 중량</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>액체 중 중량</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>샘플 부피</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>보조 액체 이름</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>보조 액체 밀도</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>순중량</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>총중량</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>최소 순중량 상태</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>증류수</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>소수점 이하 %n자리</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>밀도 결과</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>온도(°C)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation>고체</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>액체</translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation>측정 유형</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>소수점 이하 0자리</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>소수점 이하 1자리</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>소수점 이하 2자리</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>소수점 이하 3자리</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>소수점 이하 4자리</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>소수점 이하 5자리</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>밀도 결과</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>계량 초기값</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>증류수</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>보조 액체</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>보조 액체 밀도</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>측정 시리즈 시작</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>측정 시작</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>저울을 준비하고 승인하여 용기 무게를 설정하십시오</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>용기 무게 설정 중...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>샘플을 계량 접시에 올려 놓고 승인하십시오</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>샘플을 보조 액체에 넣고 승인하십시오</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>다음 측정 시작</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>측정 시리즈 계속</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>영점 설정 중...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>저장 한도에 도달함</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>증류수</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - 준비</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - 공기 중 중량</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - 액체 중 중량</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25자</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsSettingPresenter_C</name>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>샘플</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>시리즈</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[타임스탬프]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>자동 값</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>입력 프롬프트</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1...15자</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>페어링 코드</translation>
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
        <translation>8/없음</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/없음</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/짝수</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/홀수</translation>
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
        <translation>없음</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1비트</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2비트</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>영점</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>용기</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>출력 / 시작 / 진행</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>줄 끝</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>보드 레이트</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>비트 및 패리티</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>흐름 제어</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>정지 비트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingAdditionalSamplesPresenter_C</name>
    <message>
        <source>Additional samples</source>
        <translation>추가 샘플</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200자 - 고유 값</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>초기 계량 완료</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>모든 초기 중량 값이 수집되었습니다.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>최종 계량을 진행하십시오.</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>필요한 경우 &quot; + &quot;를 탭하여 샘플을 추가하십시오.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>통계에서 제외됨</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>결과 상태</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>부적합</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>적합</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>차이</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>차이 %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>초기 중량</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>원시</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>보정됨</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>최종 중량</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>최종 중량 %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>순중량</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>총중량</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>최소 순중량 상태</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>수평 아님</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>최소 순중량 미만</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>초기 중량</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>초기</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>원시</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>보정됨</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>최종 중량</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>최종 중량 %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>샘플</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>식별</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> 완료</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>결과가 없습니다.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>이전 항목 표시</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>다음 항목 표시</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> 차이</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> 차이</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>평균 x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>표준 편차</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>상대 표준 편차</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>초기 중량</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>초기</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>원시</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>보정됨</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>최종 중량</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>최종 중량 %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>검색:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>검색됨: 샘플 번호 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>샘플 ID %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>이전 항목 표시</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>다음 항목 표시</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>통계에서 제외됨</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>결과 상태</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>부적합</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>적합</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>차이</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>차이 %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>초기 중량</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>원시</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>보정됨</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>최종 중량</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>최종 중량 %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>순중량</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>총중량</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>최소 순중량 상태</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>수평 아님</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>최소 순중량 미만</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>초기 중량</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>최종 중량</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>최종 중량 %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>이전 항목 표시</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>다음 항목 표시</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>항목이 없습니다.</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>샘플 – 완료되지 않음(%1/%2)</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>측정 계속</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>측정으로 진행</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>검색:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>검색됨: 샘플 번호 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>샘플 ID %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C</name>
    <message>
        <source>Tare</source>
        <translation>용기</translation>
    </message>
    <message>
        <source>Tare, Initial</source>
        <translation>용기, 초기</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>초기</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>용기, 초기, 최종</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>초기, 최종</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>용기, 초기, 최종 1</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>초기, 최종 1</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>용기, 초기, 최종 1/2</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>초기, 최종 1/2</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>용기, 초기, 최종 1/2/3</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>초기, 최종 1/2/3</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>측정된 모든 중량 값 재설정</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>샘플 %1/%2개 선택됨</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>항목이 없습니다.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>이전 항목 표시</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>다음 항목 표시</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>초기 중량</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>원시</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>보정됨</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>최종 중량</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>최종 중량 %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>검색:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>검색됨: 샘플 번호 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>샘플 ID %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>이전 항목 표시</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>다음 항목 표시</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>초기 중량</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>초기</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>원시</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>보정됨</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>최종 중량</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>최종 중량 %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>샘플</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>통계에서 제외됨</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>결과 상태</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>부적합</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>적합</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>차이</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>차이 %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>초기 중량</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>원시</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>보정됨</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>최종 중량</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>최종 중량 %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>순중량</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>총중량</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>최소 순중량 상태</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>수평 아님</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>최소 순중량 미만</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>샘플 ID 또는 번호로 검색</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>샘플 번호로 검색</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>샘플</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>샘플당 %1</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>역계량</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 추가됨</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>계량 순서</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>샘플별</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>초기 중량 먼저</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>흘림 보정</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>용기 무게 설정</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>차이 단위</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% 소수 자릿수</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>차이 값</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>부호 있음</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>부호 없음</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>계량 초기값</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>구성되었거나 활성화된 출력 장치/서비스가 없습니다. 차분 계량 결과를 출력할 수 없습니다.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>차분 계량 완료</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>샘플을 준비하고 차분 계량을 시작하십시오</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>차분 계량 계속</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>결과를 확인하고 차분 계량을 완료하십시오</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>샘플 %1을(를) 올려 놓고 승인하십시오</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>샘플 %1을(를) 올려 놓으면 승인됩니다</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>처리된 샘플 %1(%2)을(를) 올려 놓고 승인하십시오</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>처리된 샘플 %1(%2)을(를) 올려 놓으면 승인됩니다</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>처리된 샘플 %1을(를) 올려 놓고 승인하십시오</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>처리된 샘플 %1을(를) 올려 놓으면 승인됩니다</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>샘플을 제거하고 진행하십시오</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>샘플을 제거하면 진행됩니다</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>용기를 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>용기 무게 설정 중...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>영점 설정 중...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>중량 캡처 중...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>샘플을 제거하면 흘림 보정이 적용됩니다</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>샘플을 제거하여 흘림 보정을 적용하고 진행하십시오</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>흘림 보정 적용 중...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>흘림 보정 적용됨 – 진행</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>흘림 보정 실패 – 진행</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>결과 확인 – 샘플을 제거하고 진행하십시오</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>결과 확인 – 샘플을 제거하면 진행됩니다</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>초기 중량</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>초기 중량(원시)</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>초기 중량(보정됨)</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>최종 중량</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>최종 중량 %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>완료된 샘플(%1/%2)</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>샘플별</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>초기 중량 먼저</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>샘플 추가</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>마지막 값 삭제</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>샘플 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>소수점 구분 기호</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>줄 끝 문자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>필드 구분 기호</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>커서 위치에 입력</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorSignPresenter_C</name>
    <message>
        <source>Sign</source>
        <translation>부호</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>음수 값만</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>측정 시간(초)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>샘플 용기 무게</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>결과 후 계량 접시에서 샘플을 제거하면 저울의 용기 무게가 자동으로 설정됩니다.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>3초 후</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>측정 시간</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>시작 모드</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>계량 초기값</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>시리즈 / 통계</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>샘플 용기 무게</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>샘플 제거 시</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>일반 계량 자동화</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>용기를 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>샘플을 올려 놓으면 측정 시리즈가 시작됩니다</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>샘플을 올려 놓으면 측정이 시작됩니다</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>샘플을 올려 놓고 측정 시리즈를 시작하십시오</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>샘플을 올려 놓고 측정을 시작하십시오</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>샘플을 올려 놓으면 측정 시리즈가 계속됩니다</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>샘플을 올려 놓으면 측정이 계속됩니다</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>샘플을 올려 놓고 측정 시리즈를 계속하십시오</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>샘플을 올려 놓고 측정을 계속하십시오</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>샘플을 올려 놓으면 다음 측정이 시작됩니다</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>샘플을 올려 놓고 다음 측정을 시작하십시오</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>동적 중량 캡처 중...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>저장 한도에 도달함</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>샘플을 올려 놓으면 다음 측정이 시작됩니다</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>샘플을 올려 놓고 다음 측정을 시작하십시오</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>샘플을 올려 놓으면 측정 시리즈가 시작됩니다</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>샘플을 올려 놓고 측정 시리즈를 시작하십시오</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>샘플을 올려 놓으면 측정이 시작됩니다</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>샘플을 올려 놓고 측정을 시작하십시오</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>second</source>
        <translation>초</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>최종 결과</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>샘플을 제거하면 완료되고 용기 무게가 설정됩니다</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>편심 테스트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>테스트 포인트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓으십시오 - 접시 중앙</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓고 확인하십시오 - 접시 중앙</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓으십시오 - 왼쪽 위 모서리</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓고 확인하십시오 - 왼쪽 위 모서리</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓으십시오 - 왼쪽 아래 모서리</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓고 확인하십시오 - 왼쪽 아래 모서리</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓으십시오 - 오른쪽 위 모서리</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓고 확인하십시오 - 오른쪽 위 모서리</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓으십시오 - 오른쪽 아래 모서리</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓고 확인하십시오 - 오른쪽 아래 모서리</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>테스트 위치</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>계량 접시를 비우십시오</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>영점 설정 중...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>용기 무게 설정 중...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>테스트 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>중량이 영점 범위를 벗어남</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>중량이 용기 무게 범위를 벗어남</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>테스트 분동</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>적합한 테스트 분동이 없음</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 준비하고 시작하십시오</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 준비하고 시작하십시오</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>계량 접시를 비우면 결과가 표시됩니다</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>계량 접시를 비우고 확인하여 결과를 표시하십시오</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>빈 줄</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24자</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation>다음 교정일</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>분동 등급</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>최소 분동 등급</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>서비스 담당자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>문제가 지속되면 서비스 담당자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>모든 연결을 확인하고 다시 출력하십시오.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>USB 저장 장치의 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>파일을 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>다른 USB 저장 장치를 연결하고 다시 출력하십시오.</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>저장 장치가 쓰기 금지되어 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>USB 저장 장치로 파일을 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>저장 장치와 폴더를 확인하고 다시 출력하십시오.</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>저장 장치 또는 내보내기 폴더가 쓰기 금지되어 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>파일 서버로 파일을 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>내보내는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>커서 위치에 입력으로 데이터를 전송할 수 없습니다.</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>QZ-KVEL로 데이터를 전송할 수 없습니다.</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>Trovanelle 저울로 데이터를 전송할 수 없습니다.</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>데이터를 전송하는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>USB 프린터로 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>네트워크 프린터로 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>인쇄 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>심각한 오류</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>경미한 오류</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>계량 브리지와 통신할 수 없음</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>수평 센서와 통신할 수 없음</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>예기치 않은 소프트웨어 예외</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>수평 센서 오류</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>저울의 수평 상태를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>데이터 메모리 결함.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>프로그램 메모리 결함.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>셀 데이터가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>시계 관련 오류</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>실드가 커넥터에 맞게 올바르게 장착되지 않음</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>로드셀 브랜드가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>유형 데이터 세트가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>표준 조정 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>온도 센서 결함.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>법정 관련 인증이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>계량 브리지와 통신할 수 없습니다.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>방풍 커버와 통신할 수 없습니다.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>유형 데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>셀 데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>소스 %1, 이벤트 %2.</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>저울 전원을 껐다가 다시 켜십시오.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>전송 실패</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>인쇄 실패</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>예기치 않은 장애</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>날짜 및 시간 손실</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>예기치 않은 시작 문제</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>잘못된 사용자 데이터</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>시스템 오류</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>백업 배터리가 소진되었습니다.</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>날짜 및 시간 설정으로 진행하십시오.</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>저울을 시작하는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>일부 데이터를 메모리에서 올바르게 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>기기가 재설정된 후 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>사용자 데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>일부 사용자 설정을 올바르게 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>오류 유형</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>설정을 적용하는 중입니다. 잠시 기다려 주십시오...</translation>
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
        <translation>DNS 서버</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation>네트워크 구성을 가져오는 중...</translation>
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
        <translation>호스트 이름</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>네트워크 구성</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>기본 게이트웨이</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>서브넷 마스크</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>할당되지 않음</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>호스트 이름</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>네트워크 구성</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>DNS 서버</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>기본 게이트웨이</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>바코드 리더</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>풋 스위치</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>커서 위치에 입력</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL 서비스</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle 저울</translation>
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
        <translation>데이터 및 설정 내보내기</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>파일 이름 및 위치</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>이 경로의 파일을 삭제한 후 다시 시도하십시오!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>데이터 및 설정 내보내기</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>파일 내보내기</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>내보낼 위치</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>파일 유형</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>필드 구분 기호</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>파일 위치</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>내보낼 위치</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>데이터를 준비하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>데이터 및 설정 내보내기</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>데이터를 내보내는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>공칭 중량 단위</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>공칭 중량(%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>외부 조정</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>합격</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>취소됨([불안정한 중량/사용자])</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>저울 조정됨</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>셀 온도</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>조정 시작</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>테스트 분동 ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>분동 등급</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>공칭 중량</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>실제 중량</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>다음 교정일</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>분동 세트 ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>테스트 분동 유형</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>최소 분동 등급</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>조합 분동</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>사양</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>공칭 중량</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>계량 접시를 비우면 결과가 표시됩니다</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>조정 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>중량이 안정되기를 기다리는 중...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>조정 분동</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>적합한 테스트 분동이 없음</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 준비하고 시작하십시오</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 준비하고 시작하십시오</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>계량 접시를 비우십시오</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>테스트 분동</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>중량 안정 대기 중</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>오류 관리</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>테스트 ...회 불합격 후 저울 잠금</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>서버 이름</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>공유 이름</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>자격 증명</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>도메인 이름</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>도메인 이름</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>설정을 확인하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>서버 이름</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>공유 이름</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>파일 유형</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>풋 스위치</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>영점</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>용기</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>출력 / 시작 / 진행</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>물리적 연결</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>기능</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>이전 항목 표시</translation>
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
        <translation>다음 항목 표시</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> 샘플</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> 샘플</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>순중량 합계</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>용기 무게 합계</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>총중량 합계</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>결과 상태</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>부적합</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>적합</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>순중량</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>총중량</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>최소 순중량 상태</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>구성되었거나 활성화된 출력 장치/서비스가 없습니다. 배합 결과를 출력할 수 없습니다.</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>배합 완료</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>배합 시작</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>샘플 %1을(를) 올려 놓고 결과를 추가하십시오</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>총 중량까지 채우고 확인하십시오</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>배합 계속</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>용기 무게 설정 중...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>영점 설정 중...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>저장 한도에 도달함</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>중량 캡처 중...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>채울 중량</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24자</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>저울 ID</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>통신</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>차단됨</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>절전 모드</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>근무일</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>작업 시작</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>작업 종료</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>작업 시작</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>작업 종료</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>설정 - 저울</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>설정 - 인터페이스</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>설정 - 장치 / 프린터</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>설정 - 서비스</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>케이블 연결 끊김</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>사용 가능한 장치 / 프린터가 없습니다.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>&quot;+&quot;를 탭하여 주변 장치를 추가하고 구성하십시오.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL 서비스</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle 저울</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>커서 위치에 입력</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>바코드 리더</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>보조 디스플레이</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>풋 스위치</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>알 수 없는 장치</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>대기 - 대기 시간(분)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>저울 ID</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>대기 모드</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>절전 모드</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>작업 시작</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>작업 종료</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>근무일</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>통신</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>차단됨</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>사용자 관리</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>사용자 관리</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>테스트 분동 선택</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>실제 중량(CMV)이 있는 테스트 분동</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>테스트 분동 선택(%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterChoicePresenter_C</name>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>날짜별</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>서비스 기술자별</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>사용자별</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>종료 날짜</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>시작 날짜</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>날짜로 필터링</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>시작 날짜</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>종료 날짜</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>서비스 기술자로 필터링</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>사용자로 필터링</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation> (나)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>계량 프로필</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>테스트 분동</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>수준기 중심 조정</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>저울 전원 켜기</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>사용자 관리 활성</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>사용자 관리 비활성</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>저울 잠금 해제됨</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>저울 잠김</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>전송 실패</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>인쇄 실패</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>예기치 않은 장애</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>날짜 및 시간 손실</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>예기치 않은 시작 문제</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>잘못된 사용자 데이터</translation>
    </message>
    <message>
        <source>External</source>
        <translation>외부</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>내부</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>편심</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>반복성</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>조정 이력</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> 사용자: </translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>테스트 이력</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>서비스 이력</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> 서비스 기술자: </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>활동 로그</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>소프트웨어 업데이트 이력</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>오류 로그</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>날짜 범위</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>항목이 없습니다.</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>다음 항목 표시</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>이전 항목 표시</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>테스트 이력</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>조정 이력</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>서비스 이력</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>활동 로그</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>오류 로그</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>items</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>시작 날짜</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>종료 날짜</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>조정 이력</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>테스트 이력</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>서비스 이력</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>활동 로그</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>소프트웨어 업데이트 이력</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>오류 로그</translation>
    </message>
    <message>
        <source>History</source>
        <translation>이력</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>설정을 적용하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>식별</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>ID 유형</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>샘플</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>시리즈</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDdefaultValueSettingPresenter_C</name>
    <message>
        <source>0...%1 characters</source>
        <translation>0...%1자</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>데이터 및 설정 가져오기</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>데이터 및 설정 가져오기</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>연결을 확인하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>데이터 및 설정 가져오기</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>데이터 및 설정 가져오기</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>가져올 수 있는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>가져오기 선택</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation>가져오기 / 내보내기</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>데이터 및 설정 가져오기</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>데이터 및 설정 내보내기</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>데이터 및 설정 가져오기</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>사용 가능한 가져오기 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>저장 장치와 파일 위치를 확인하십시오.</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>사용 가능한 가져오기 파일</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>데이터를 준비하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>데이터 및 설정 가져오기</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>데이터를 가져오는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>데이터를 업데이트하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>내부 조정</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>합격</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>합격(경고)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>수평 벗어남</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>절차 실패</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>불합격</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>저울 조정됨</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>셀 온도</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>조정 시작</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>시스템 내부</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>경고 한계</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>관리 한계</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>조정 전 테스트 편차</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>조정 전 테스트 결과</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>조정 후 테스트 편차</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>조정 후 테스트 결과</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>수행 안 됨</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>조정 실패 - 저울이 잠깁니다</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>내부 조정에 실패했습니다.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>로그아웃되고 저울이 잠깁니다.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>&quot;품질 관리&quot; 액세스 권한이 있는 사용자는 로그인하여 저울 잠금을 해제할 수 있습니다. 그 외의 사용자는 저울에 액세스할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>내부 조정</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>합격</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>합격(경고)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>취소됨([불안정한 중량/드리프트 과대/잘못된 예압/사용자])</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>경고 한계 벗어남</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>불합격</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>저울 조정됨</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>셀 온도</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>조정 시작</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>경고 한계</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>관리 한계</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>조정 전 테스트 편차</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>조정 전 테스트 결과</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>조정 후 테스트 편차</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>조정 후 테스트 결과</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>수행 안 됨</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>시스템 내부</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>조정 전 테스트</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>조정 후 테스트</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>관리 한계</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>경고 한계</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>오류 관리</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>저울 잠금</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>계획</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>시작 이벤트</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>온도 변화</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>수평 조정</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>전원 켜기</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>선호 요일</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>조정 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>테스트 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>조정 전 테스트</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>조정 후 테스트</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>단계 </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>시작하십시오</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>계량 접시를 비우십시오</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>불안정한 중량</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>조정 전 테스트</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>조정 후 테스트</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>조정 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>테스트 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>단계 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>단계 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>계량 접시를 비우십시오</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>단계 </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>수준기 중심 조정</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>수준기 중심 조정은 기포의 정확한 중심 위치를 설정하고 발생 가능한 편차를 보정합니다.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>지침을 주의 깊게 따르십시오.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>참고: 수평 조정 도우미가 올바르게 작동하지 않는 경우에만 이 조정을 실행하십시오.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>수준기 중심 조정</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>수준기 중심 조정 완료</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>주 단위</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>유지보수</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>검정 모드</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>가져오기 / 내보내기</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>지원 파일 저장</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>수준기 중심 조정</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>수리 데이터 백업</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>수리 데이터 복원</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>서비스 도구 연결(활성)</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>서비스 도구 연결</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>공칭 중량 단위</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>공칭 중량(%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>중량 캡처 중...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>기준 샘플을 올려 놓거나 평균 중량을 입력하십시오</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>중량이 범위를 벗어남(%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>기준(기본값)</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>기준(수동)</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>기준(측정)</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>기준 개수</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>기준 평균 중량</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>목표 및 허용 오차</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>목표 중량</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>허용 오차</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>허용 오차</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>목표 중량(%1)</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± 허용 오차(%1)</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ 허용 오차(%1)</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- 허용 오차(%1)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>목표</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± 허용차</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ 허용차</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- 허용차</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>중량 캡처 중...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>목표 중량(개수)</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>기준 샘플을 올려 놓고 중량을 승인하십시오</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>용기를 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>출력 중...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>측정 시리즈 시작</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>다음 샘플을 올려 놓으면 결과가 추가됩니다</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>샘플을 올려 놓으면 결과가 추가됩니다</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>다음 샘플을 올려 놓고 결과를 추가하십시오</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>샘플을 올려 놓고 결과를 추가하십시오</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>측정 시리즈 계속</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>샘플을 제거하십시오</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>용기 무게 설정 중...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>영점 설정 중...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>저장 한도에 도달함</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>기준</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>조정 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>단계 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>단계 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>단계 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>단계 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>단계 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>초기 영점 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE 연결 해제</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Sluvor 테스트 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>사전 설정 용기 무게(%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>사전 설정 용기 무게 단위</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>물리적 연결</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>보드 레이트</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>비트/패리티</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>흐름 제어</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>정지 비트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintoutPresenter_C</name>
    <message>
        <source>Printout</source>
        <translation>인쇄물</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>USB 프린터</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>USB-RS232 변환기 프린터</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>네트워크 프린터</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Bluetooth 프린터</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>프린터 없음</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>인쇄 대상</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>인쇄물 유형</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>스트립 인쇄물</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>결과 출력</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>설정 출력</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>이력 출력</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>결과 출력</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>일반 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>계량 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>계량 설정</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>체크 계량 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>체크 계량 설정</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>합산 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>합산 설정</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>개수 세기 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>개수 세기 설정</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>동적 계량 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>동적 계량 설정</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>역계량 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>역계량 설정</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>차분 계량 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>차분 계량 설정</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>밀도 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>밀도 설정</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>감도 테스트 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>감도 테스트 설정</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>반복성 테스트 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>반복성 테스트 설정</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>편심 테스트 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>편심 테스트 설정</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>배합 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>배합 설정</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>외부 조정 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>외부 조정 설정</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>내부 조정 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>내부 조정 설정</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>밀도 결과를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>밀도 결과</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>역계량 결과를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>역계량 결과</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>편심 테스트 결과를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>편심 테스트 결과</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>반복성 테스트 결과를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>반복성 테스트 결과</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>감도 테스트 결과를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>감도 테스트 결과</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>내부 조정 결과를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>내부 조정 결과</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>외부 조정 결과를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>외부 조정 결과</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>시리즈 결과(샘플 %n개)를 출력하는 중입니다. 잠시 기다려 주십시오...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>시리즈 결과</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>배합 결과(샘플 %n개)를 출력하는 중입니다. 잠시 기다려 주십시오...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>배합 결과</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>합산 결과(샘플 %n개)를 출력하는 중입니다. 잠시 기다려 주십시오...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>합산 결과</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>차분 계량 결과(샘플 %n개)를 출력하는 중입니다. 잠시 기다려 주십시오...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>차분 계량 결과</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>테스트 이력 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>테스트 이력</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>조정 이력 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>조정 이력</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>활동 로그 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>활동 로그</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>서비스 이력 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>서비스 이력</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>소프트웨어 업데이트 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>사용자 관리 설정 데이터를 출력하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>사용자 관리 설정</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>알 수 없는 결과를 출력하는 중입니다. 문제가 발생했습니다!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>캡처 간격(초)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>스트립 프린터</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>프린터 없음</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>인쇄물</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>파일 내보내기</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>데이터 전송</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>출력 옵션</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>단일 결과</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>애플리케이션별</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>워크플로 결과</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>조정 결과</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>테스트 결과</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>승인란</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>인쇄물/파일에 표시</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>서비스 없음</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL 서비스</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL 서비스</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>명령 세트</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>보드 레이트</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>비트/패리티</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>흐름 제어</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>정지 비트</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>줄 끝</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBeepsVolumePresenter_C</name>
    <message>
        <source>Sound volume</source>
        <translation>음량</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>화면 밝기</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbar 밝기</translation>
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
        <translation>활성</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>활성(녹색 표시등 없음)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>방풍 커버 백라이트 밝기</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>화면 / Glimbar / 사운드</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>화면 / 사운드</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>화면 밝기</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>방풍 커버 백라이트 밝기</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>음량</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>키 누름 소리</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>피드백 소리</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>안정 시 소리</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>녹색 표시등 없음</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbar 밝기</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>중량 불러오기</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>기준 평균 중량(%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>기준 평균 중량 단위</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>기준 개수</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>MAC 주소</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>반복성 테스트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>반복 횟수</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>테스트 포인트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestWorkPresenter_C</name>
    <message>
        <source>Test </source>
        <translation>테스트 </translation>
    </message>
    <message>
        <source>Remove test weights and confirm to proceed</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 제거하고 확인하여 진행하십시오</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>용기 무게 포인트</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>용기를 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>계량 접시를 비우십시오</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>영점 설정 중...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>용기 무게 설정 중...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>테스트 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>중량이 영점 범위를 벗어남</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>중량이 용기 무게 범위를 벗어남</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>테스트 분동</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>적합한 테스트 분동이 없음</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 준비하고 시작하십시오</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 준비하고 시작하십시오</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓고 확인하십시오</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 제거하면 진행됩니다</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>계량 접시를 비우면 결과가 표시됩니다</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>계량 접시를 비우고 확인하여 결과를 표시하십시오</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>반복 횟수</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>저울 유형</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>저울 ID</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>저울 일련 번호</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>저울 정보</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>머리글</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>바닥글</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>서명</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>빈 줄</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>머리글 및 바닥글</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>저울 품질 상태</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>계량 프로필</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>조정 날짜/시간</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>정기 테스트 정보</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>샘플 품질 상태</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>결과 상태</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Brevolt 상태</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>허용 오차 상태</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>품질 정보</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>용기 무게 / 총중량</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>정보 중량</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>결과 상세 정보</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>애플리케이션 설정</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>측정 세부 정보</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>작업 정보</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>수리 데이터 복원</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>수리 데이터 복원</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>연결을 확인하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>수리 데이터 복원</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>사용 가능한 복원 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>저장 장치와 폴더 위치를 확인하십시오.</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>사용 가능한 복원 폴더</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>수리 데이터 복원</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>수리 데이터를 준비하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>수리 데이터를 복원하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200자 - 고유 값</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[타임스탬프]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>식별</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>완료 시 결과가 삭제됩니다.</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>결과를 수동으로 출력할 수 있습니다.</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>구성되었거나 활성화된 출력 장치/서비스가 없습니다. 시리즈 결과를 출력할 수 없습니다.</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>시리즈 완료</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200자 - 고유 값</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultSampleDetailsPresenter_C</name>
    <message>
        <source>OK</source>
        <translation>적합</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>부적합</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>수평 아님</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>최소 순중량 미만</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>허용 오차 벗어남</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>통계에서 제외됨</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>결과 상태</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>순중량</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>총중량</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>정보 중량</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>최소 순중량 상태</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>허용 오차 정의되지 않음</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>허용 오차 이내</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>목표값 일치</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>허용 오차 초과</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>허용 오차 미만</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>기준 개수</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>기준 평균 중량</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>허용 오차 상태</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>목표 중량</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± 허용 오차</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ 허용 오차</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- 허용 오차</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>&quot;감도 테스트&quot;가 불합격되었습니다.</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>&quot;반복성 테스트&quot;가 불합격되었습니다.</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>&quot;편심 테스트&quot;가 불합격되었습니다.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>테스트 불합격 - 재시도 가능 횟수: %1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>테스트 불합격 - 저울이 잠깁니다</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>모든 재시도가 불합격되면 로그아웃되고

저울이 잠깁니다.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>로그아웃되고 저울이 잠깁니다.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>&quot;품질 관리&quot; 액세스 권한이 있는 사용자는 로그인하여 저울 잠금을 해제할 수 있습니다. 그 외의 사용자는 저울에 액세스할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>불합격</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>합격</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>적합</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>합격(경고)</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>경고 한계 벗어남</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>수평 아님</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>자체</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>시작 시 수평 상태</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>셀 온도</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>테스트 시작</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>테스트 종료</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>경고 한계</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>관리 한계</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>용기</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>영점</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>중량</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>중량 편차</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>테스트 포인트 상태</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>테스트 분동 ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>분동 등급</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>공칭 중량</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>실제 중량</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>다음 교정일</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>분동 세트 ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>테스트 분동 유형</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>조합 분동</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>최소 분동 등급</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>테스트 포인트 1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>테스트 포인트</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>테스트 포인트 2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>표준 편차</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>중심 편차</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>실제 중량</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>분동 등급</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>테스트 분동 ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>분동 세트 ID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>다음 교정일</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>공칭 중량</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>최소 분동 등급</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>이상</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>샘플 ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>자동 값</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>카운터</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>입력 프롬프트</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>지원 파일 저장</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>파일 이름 및 위치</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>이 경로의 파일을 삭제한 후 다시 시도하십시오!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>준비 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>파일을 저장하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>지원 파일 저장</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>보조 디스플레이</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>물리적 연결</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>보드 레이트</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>비트/패리티</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>흐름 제어</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>정지 비트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondaryUnitSettingPresenter_C</name>
    <message>
        <source>Info weight</source>
        <translation>정보 중량</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestResultPresenter_C</name>
    <message>
        <source>Sensitivity test</source>
        <translation>감도 테스트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>테스트 포인트 1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>테스트 포인트 2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>정의되지 않음</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>테스트 포인트</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>테스트 포인트 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>테스트 포인트 2</translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation>공칭 1</translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation>공칭 2</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>용기 무게 포인트</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 올려 놓고 확인하십시오</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>계량 접시를 비우면 결과가 표시됩니다</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>계량 접시를 비우고 확인하여 결과를 표시하십시오</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>중량이 영점 범위를 벗어남</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>중량이 용기 무게 범위를 벗어남</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>적합한 테스트 분동이 없음</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 준비하고 시작하십시오</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 준비하고 시작하십시오</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>계량 접시를 비우십시오</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>영점 설정 중...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>용기를 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>용기 무게 설정 중...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>테스트 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 제거하면 진행됩니다</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>테스트 분동을 제거하여 진행하고 확인하십시오</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>테스트 분동</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>샘플</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>식별</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>결과가 없습니다.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation>보드 레이트</translation>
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
        <translation>비트 및 패리티</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/없음</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/없음</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/짝수</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/홀수</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth 연결</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>장치 식별</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>페어링 코드</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>페어링 코드를 승인하려면 계속 진행하십시오.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth 연결</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth 연결</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>장치를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>추가하여 연결하려는 장치가 검색 가능한 상태이고 통신 범위 내에 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>바코드 리더</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>보조 디스플레이</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>풋 스위치</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>알 수 없는 장치</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232 변환기</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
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
        <translation>장치에 연결하는 중입니다.
잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>장치를 검색하는 중...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>문자 세트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>명령 세트</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorez 명령 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez 명령 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>흐름 제어</translation>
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
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>저울 유형</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>저울 ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>신뢰성</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>디지털 로드셀</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>수평 조정 모듈</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>냉각 모듈</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>냉각 모듈</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>터치</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>셀 ID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>다음 서비스 예정</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>마지막 서비스 완료</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>서비스 요청</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>모바일 기기로 QR 코드를 스캔하십시오. 관련된 모든 저울 정보가 포함된 QZ 지원 담당자 앞 이메일이 자동으로 생성되거나 서비스 요청 양식 링크가 열립니다.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInterfacePresenter_C</name>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceLineEndPresenter_C</name>
    <message>
        <source>Line end</source>
        <translation>줄 끝</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceStopbitPresenter_C</name>
    <message>
        <source>Stop bit</source>
        <translation>정지 비트</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1비트</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2비트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestProcessPresenter_C</name>
    <message>
        <source>Sound test</source>
        <translation>사운드 테스트</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>백라이트 테스트</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>상태 표시등 테스트</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>계량실 조명 테스트</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>테스트: 낮음</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>테스트: 중간</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>테스트: 높음</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>테스트: 노란색</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>테스트: 녹색</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>테스트: 빨간색</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>테스트: OFF</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>디스플레이 테스트 - 결과 옵션</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>사운드 테스트 - 결과 옵션</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>상태 표시등 테스트 - 결과 옵션</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>계량실 조명 테스트 - 결과 옵션</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>백라이트 테스트 - 결과 옵션</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>합격으로 보고</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>불합격으로 보고</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>재시도</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>백라이트 테스트 소개</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>디스플레이 테스트 소개</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>사운드 테스트 소개</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>상태 표시등 테스트 소개</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>계량실 조명 테스트 소개</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>이어지는 테스트에서는 흰색 중앙 영역이 여러 백라이트 밝기 단계로 순서대로 표시됩니다.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>버튼을 터치하면 다음 단계로 진행됩니다.</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>이어지는 테스트에서는 여러 전체 화면 프레임이 표시됩니다.</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>화면을 탭하면 다음 단계로 진행됩니다.</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>여러 음량을 테스트하고 테스트 결과를 보고하십시오.</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>여러 상태 표시등 색상을 테스트하고 테스트 결과를 보고하십시오.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>터치 테스트 - 결과 옵션</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>예상 영역 밖의 터치</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>합격으로 보고</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>불합격으로 보고</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>재시도</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>터치 테스트 소개</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>이어지는 테스트에서는 여러 버튼이 순서대로 표시됩니다.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>버튼을 터치하면 다음 단계로 진행됩니다.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>서비스 모드 종료</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE 연결 해제</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicesHistoryDetailsPresenter_C</name>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Service done on</source>
        <translation>서비스 수행일</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>다음 서비스</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>서비스 기술자 이름</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>날짜 형식</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDatePresenter_C</name>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>설정을 적용하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>날짜/시간/언어</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>날짜 / 시간 / 언어</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>시스템 언어</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>날짜 / 시간 표시</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>날짜 형식</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>시간 형식</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>날짜 / 시간 표시</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>모든 작업 영역(주 값 위)에 현재 날짜와 시간을 정의된 형식으로 표시합니다.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>시스템 언어</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>시간 형식</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1...32자</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>시간 서버 이름</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>시간 동기화 - 시간 서버</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>항목이 없습니다.</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>시간대 - 지역</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>시간대 - 도시</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>단일 결과</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>동작은 애플리케이션마다 다릅니다. 애플리케이션 설정 영역에서 현재 정의된 &quot;중량 캡처 모드&quot;를 따릅니다.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>테스트 분동 이름</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>테스트 분동 ID</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>공칭 중량</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>분동 등급</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>실제 중량</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>다음 교정일</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>분동 세트 ID</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>Zelvo 저울에 대해 자세히 알아보십시오!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>소프트웨어 업데이트 – 확인</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>디지털 로드셀</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>수평 조정 모듈</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>냉각 모듈</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>소프트웨어 업데이트 – 확인</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>소프트웨어 패키지를 확인하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>소프트웨어 업데이트 – 완료</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>디지털 로드셀</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>수평 조정 모듈</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>냉각 모듈</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>SW 업데이트 날짜</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>SW 업데이트 유형</translation>
    </message>
    <message>
        <source>Downgrade</source>
        <translation>다운그레이드</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>설치된 소프트웨어</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>디지털 로드셀</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>수평 조정 모듈</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>냉각 모듈</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>소프트웨어 업데이트 – 정보</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>디지털 로드셀</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>수평 조정 모듈</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>냉각 모듈</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>USB 저장 장치를 제거하지 마십시오...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>소프트웨어 업데이트 – 설치</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>소프트웨어 업데이트 – 소프트웨어 선택</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>사용 가능한 소프트웨어 업데이트 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>저장 장치를 확인하십시오.</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>사용 가능한 소프트웨어 패키지</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>중량이 범위를 벗어남</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>중량이 초기 영점 범위를 벗어남</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>중량이 영점 범위를 벗어남</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>중량이 용기 무게 범위를 벗어남</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>값이 허용 오차 이내</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>값 상태 정의되지 않음</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>최소 순중량</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>중량이 최소 순중량 미만</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>불안정한 중량</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>순중량</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>계산된 값</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>합계 값</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>계량 값 상태</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>값이 허용 오차 미만</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>값이 허용 오차 초과</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>목표값 일치</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>테스트 불합격 - 감도</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>테스트 불합격 - 반복성</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>테스트 불합격 - 편심</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>테스트 불합격 - 저울 잠김</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>수평 상태 알 수 없음</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>저울이 수평이 아님</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>사용자 잠김</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>교정 기한 - 저울 잠김</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>조정 실패 - 내부</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>조정 실패 - 외부</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>조정 실패 - 저울 잠김</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>저울 잠김</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>오류 4 - EEPROM 오류</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>오류 5 - 잘못된 셀 데이터</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>오류 6 - 표준 조정 데이터 없음</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>오류 7 - 프로그램 메모리 결함</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>오류 9 - 온도 센서 결함</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>오류 - 로드셀 브랜드 결함</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>오류 - 잘못된 유형 데이터 세트</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>오류 - 인증</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>오류 - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>오류 - 잘못된 사용자 데이터</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>테스트 기한 - 감도</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>테스트 기한 - 반복성</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>테스트 기한 - 편심</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>저울 교정 기한</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>조정 기한 - 내부</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>시간 동기화 실패</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>오류 - 메모리 가득 참</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>오류 - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>오류 - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>오류 - 날짜 및 시간 손실</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>오류 - 방풍 커버</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>예기치 않은 시작 문제</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>서비스 기한</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>테스트 기한 임박 - 감도</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>테스트 기한 임박 - 반복성</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>테스트 기한 임박 - 편심</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>저울 교정 기한 임박</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>테스트 분동의 교정이 필요함</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>라이선스 계약(EULA)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation>알림(%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>목표 중량(%1)</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± 허용 오차(%1)</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ 허용 오차(%1)</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- 허용 오차(%1)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>목표</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± 허용차</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ 허용차</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- 허용차</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>중량 캡처 중...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>사전 설정 용기 무게(%1)</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>목표 중량(%1)</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>중량이 범위를 벗어남(%1)</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>용기를 올려 놓고 중량을 승인하십시오</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>기준 샘플을 올려 놓고 중량을 승인하십시오</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>요일 순번</translation>
    </message>
    <message>
        <source>First</source>
        <translation>첫째</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>둘째</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>셋째</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>넷째</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>계획 유형</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>격주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>격월</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>분기별</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>연 2회</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>매년</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>선호 요일</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>선호 없음</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>알림 - 테스트 전 시간</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>빈도</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>선호 요일</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>격주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>격월</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>분기별</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>연 2회</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>연 2회</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>선호 없음</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>First</source>
        <translation>첫째</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>둘째</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>셋째</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>넷째</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>계획</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>계획 유형</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>선호 요일</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>요일 순번</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>시작 시간</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>터치스크린 업데이트 중</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>조정</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>사양</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>관리
</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>감도 테스트</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>반복성 테스트</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>편심 테스트</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>보고서 구성</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>기본 구성</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>계량 프로필</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>최소 순중량</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>용기 무게 설정</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>공칭 중량</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>분동 등급</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>관리 한계</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>경고 한계</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>오류 관리</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>저울 잠금</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>테스트 %n회 불합격 후</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>계획</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>선호 요일</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>격주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>격월</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>요일 순번</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>분기별</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>연 2회</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>머리글 및 바닥글</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>저울 정보</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>품질 정보</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>분동 등급</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>테스트 분동 이름</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>조합 분동 이름</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>테스트 분동 ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>분동 세트 ID</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>테스트 분동</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>조합 분동</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>테스트 분동 유형</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>공칭 중량 단위</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>실제 중량(%1)</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>공칭 중량(%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>사용 가능한 테스트 분동이 없습니다.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>&quot;+&quot;를 탭하여 테스트 분동을 최대 %1개까지 정의하십시오.</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>테스트 분동(%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestsHistoryDetailsPresenter_C</name>
    <message>
        <source>OK</source>
        <translation>적합</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>수평 아님</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>표준 편차</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>시작 시 수평 상태</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>셀 온도</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>테스트 시작</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>테스트 종료</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>테스트 분동 ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>분동 등급</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>공칭 중량</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>실제 중량</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>다음 교정일</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>분동 세트 ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>테스트 분동 유형</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>조합 분동</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>최소 분동 등급</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>경고 한계</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>관리 한계</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>용기</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>영점</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>중량</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>중량 편차</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>테스트 포인트 상태</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>테스트 포인트 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>테스트 포인트 2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>테스트 포인트</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>중심 편차</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>감도 테스트</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>편심 테스트</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>반복성 테스트</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>합격</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>합격(경고)</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>불합격</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>경고 한계 벗어남</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>이전 항목 표시</translation>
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
        <translation>다음 항목 표시</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> 샘플</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> 샘플</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>순중량 합계</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>총중량 합계</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>구성되었거나 활성화된 출력 장치/서비스가 없습니다. 합산 결과를 출력할 수 없습니다.</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>합산 완료</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>합산 시작</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>용기를 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>샘플 %1을(를) 올려 놓으면 결과가 추가됩니다</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>샘플 %1을(를) 올려 놓고 결과를 추가하십시오</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>합산 계속</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>용기 무게 설정 중...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>영점 설정 중...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>저장 한도에 도달함</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>터치스크린을 업데이트하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>터치스크린 업데이트 중</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>샘플 ID</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>설명 ID 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>설명 ID 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>설명 ID 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>중량 상태</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>순중량 표시기</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>데이터 전송</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>전송 대상</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>데이터 유형</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>필드 구성</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>부호</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>음수 값만</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>소수점 구분 기호</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>필드 구분 기호</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>줄 끝 문자</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>출력 모드</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>연속</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>업데이트/초</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>단일 중량</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputFormatPresenter_C</name>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputModePresenter_C</name>
    <message>
        <source>Output mode</source>
        <translation>출력 모드</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>단일 중량</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>연속</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation>전송 대상</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>업데이트/초</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle 저울</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle 저울</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>보드 레이트</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>비트/패리티</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>흐름 제어</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>정지 비트</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>줄 끝</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBDevicePromptPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB 장치</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>물리적 연결</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>할당된 그룹</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>할당된 그룹</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22자 - 고유 이름</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>사용자 언어</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>성</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>계량</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>개수 세기</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>체크 계량</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>동적 계량</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>백분율 계량</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>배합</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>합산</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>역계량</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>차분 계량</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>피펫 점검</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>계수 계량</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>애플리케이션 실행</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>비밀번호 재설정 요청</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>비밀번호 재설정 요청</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>자동 로그아웃 - 대기 시간(분)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation>(전체)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>%n분 대기</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>사용자 관리</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22자 - 고유 이름</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22자 - 잘못된 이름</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>이전 비밀번호</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22자</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>성</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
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
        <translation>할당된 그룹</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>사용자 언어</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Vosh 서비스</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>명령 세트</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsOutLevelRestriPresenter_C</name>
    <message>
        <source>Leveling warning</source>
        <translation>수평 경고</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>선택적 수평 조정</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>강제 수평 조정</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>계량 / 품질</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>선택적 수평 조정</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>강제 수평 조정</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>수평 경고</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>계량 프로필</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>테스트 분동</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>교정 알림</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>저울/테스트 분동</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>저울 잠금</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>작업 없음</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>교정 만료됨</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>서비스 알림</translation>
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
        <translation>날짜</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>다음 날짜</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>다음 교정일</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>교정일</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>교정 인증서 식별</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1...32자</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>다음 날짜</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation>중립</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검은색</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>범용</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>분주</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>센서 모드</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>매우 안정</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>안정</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>불안정</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>매우 불안정</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>매우 빠름</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>빠르고 신뢰성 있음</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>신뢰성 있음</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>매우 신뢰성 있음</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>표시기</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>교정 인증서 ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>교정일</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>다음 교정일</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>교정 인증서</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>계량 모드</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>값 릴리스</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>판독 한계</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>영점 드리프트 보정</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>최소 순중량</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>표시 판독 한계</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>계량 프로필</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>최소 순중량 단위</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>최소 순중량(%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>표시기 색상</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검은색</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1...3자</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>표시기 텍스트</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation>범용</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>분주</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>센서 모드</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>매우 빠름</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>빠르고 신뢰성 있음</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>신뢰성 있음</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>매우 신뢰성 있음</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검은색</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>표시기</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>교정 인증서 ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>교정일</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>다음 교정일</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>교정 인증서</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>계량 모드</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>값 릴리스</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>표시 판독 한계</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>영점 드리프트 보정</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>최소 순중량</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>계량 프로필 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>계량 프로필 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>계량 프로필 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>값 릴리스</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>매우 빠름</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>빠르고 신뢰성 있음</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>신뢰성 있음</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>매우 신뢰성 있음</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>계량 모드</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>범용</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>분주</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>센서 모드</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>용기를 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>측정 시리즈 시작</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>다음 샘플을 올려 놓으면 결과가 추가됩니다</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>샘플을 올려 놓으면 결과가 추가됩니다</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>다음 샘플을 올려 놓고 결과를 추가하십시오</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>샘플을 올려 놓고 결과를 추가하십시오</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>측정 시리즈 계속</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>샘플을 제거하십시오</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>용기 무게 설정 중...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>영점 설정 중...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>저장 한도에 도달함</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>연속 캡처 모드 시작(%n초마다)</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>출력 중...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>연속 캡처 모드 활성(%n초마다)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>캡처 시작</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>캡처 중지</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>중량 캡처 중...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>저울의 수평을 맞추십시오</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>용기를 올려 놓으십시오</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>중량이 용기 무게 범위를 벗어남</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>용기 무게 설정 중...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>중량이 영점 범위를 벗어남</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>영점 설정 중...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>중량이 초기 영점 범위를 벗어남</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>초기 영점 설정 중...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>조정 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>중량이 안정되기를 기다리는 중...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>조정이 범위 미만임</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>조정이 범위 초과임</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>중량이 초기 영점 범위를 벗어남</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>중량이 영점 범위를 벗어남</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>중량이 용기 무게 범위를 벗어남</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>값이 허용 오차 이내</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>워크플로 결과</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>조정 결과</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>테스트 결과</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>데이터 및 설정 가져오기가 실행되었습니다.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>저울이 다시 시작됩니다.</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>입력</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>네 개의 다리가 모두 단단히 서 있는지 확인한 후 [다음]을 탭하십시오.</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>다리를 이용해 저울의 수평을 맞춘 후 [다음]을 탭하십시오.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>저울을 기울일 수 있도록 클램프를 푼 후 [다음]을 탭하십시오.</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>저울의 수평을 맞추고 클램프를 다시 조인 후 [다음]을 탭하십시오.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>수준기 중심 조정</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>단계 %1/3</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>기포가 왼쪽 목표 원 안에 들어올 때까지 저울을 기울인 후 [다음]을 탭하십시오.</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>기포가 오른쪽 목표 원 안에 들어올 때까지 저울을 기울인 후 [다음]을 탭하십시오.</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>기포가 중앙 원 안에 들어올 때까지 저울의 수평을 맞춘 후 [다음]을 탭하십시오.</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>수평 센서 준비 안 됨</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>목표값 일치</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>목표에 가까움</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>목표에서 멂</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>기포가 안쪽 원 안에 들어올 때까지 네 개의 수평 조정 다리를 돌리십시오. 네 다리가 모두 단단히 서 있어야 합니다.</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>클램프를 풀고 기포가 안쪽 원 안에 들어올 때까지 저울을 기울인 후 클램프를 다시 조이십시오.</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>기포가 안쪽 원 안에 들어올 때까지 뒤쪽의 두 수평 조정 다리를 돌리십시오.</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>수평 조정 도우미</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>수평 센서 준비 안 됨</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>수평 맞춤</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>충분히 수평</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>수평 아님</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>수평 센서가 응답하지 않습니다. 저울을 확인하거나 서비스에 문의하십시오.</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>저울이 수평이 아닌 동안에는 계량이 잠깁니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>LicensingInformationScreen</name>
    <message>
        <source>Licensing information</source>
        <translation>라이선스 정보</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>서비스 메뉴</translation>
    </message>
</context>
<context>
    <name>MessageLevelScreen</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>재시도</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>중량</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>분동</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>수평</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Very stable</source>
        <translation>매우 안정</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>안정</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>불안정</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>매우 불안정</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>자동 / 적응형</translation>
    </message>
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>수리 데이터 및 설정 복원이 실행되었습니다.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>저울이 다시 시작됩니다.</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>샘플 %1(측정 중)</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>다음 샘플 기본값(샘플 %1)</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>다음 샘플(측정 중)</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>다음 샘플</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>&quot;샘플&quot; 유형의 식별이 정의되지 않았습니다.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>샘플 ID</translation>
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
        <translation>서비스 담당자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>오류가 지속되면 서비스 담당자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>소스 %1, 이벤트 %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>심각한 오류</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>경미한 오류</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>날짜 및 시간 손실</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>백업 배터리가 소진되었습니다.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>유형 데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>기기가 재설정된 후 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>날짜 및 시간 설정을 확인하십시오.</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>오류 세부 정보</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>시스템 오류</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>데이터 메모리 결함.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>셀 데이터가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>표준 조정 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>프로그램 메모리 결함.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>온도 센서 결함.</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>로드셀 브랜드가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>유형 데이터 세트가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>메모리가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>법정 관련 인증이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>계량 브리지와 통신할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>예기치 않은 시작 문제</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>저울을 시작하는 중에 문제가 발생했습니다. 일부 데이터를 메모리에서 올바르게 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>방풍 커버와 통신할 수 없습니다.</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>사용자 데이터가 손상되었습니다. 일부 사용자 설정을 올바르게 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>방풍 커버</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>방풍 커버 오류.</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>잘못된 사용자 데이터</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>사용자 데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>일부 사용자 데이터를 데이터베이스에서 올바르게 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>저울 전원을 끄지 마십시오.</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>10분 동안 기다린 후 저울을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>다시 시작한 후 날짜 및 시간 설정을 확인하십시오.</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>저울을 다시 시작하십시오.&lt;br&gt;&lt;/br&gt;다시 시작하면 소프트웨어 하위 시스템이 자동으로 다시 로드됩니다.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>소스 %1, 이벤트 %2.</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>지원 파일 저장</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>오류 세부 정보</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>%1 진행 중입니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>샘플 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>%1/%2 완료</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>샘플</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>샘플</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>용기 무게</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>초기 중량</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>최종 중량</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>최종 중량 %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>역계량 %1 완료</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>모든 최종 중량 값 %1이(가) 수집되었습니다.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>최종 계량 %1을(를) 진행하십시오.</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>저울의 수평 상태를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>저울 전원을 껐다가 다시 켜십시오.</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>수평 상태 알 수 없음</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>절전 모드 시작</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>마지막 값 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>마지막 측정값을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>시스템 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>저울을 다시 시작하거나 재설정하십시오.</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>저장되지 않은 변경 사항이 있습니다. 절전 모드를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>변경 사항을 취소하고 절전 모드를 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>모든 변경 사항이 손실됩니다.</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>절전 모드를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>절전 모드</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>절전 모드를 시작하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>절전 모드 실패</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>절전 모드를 활성화하지 못했습니다.
USB 플래시 드라이브가 사용 중인지 확인하십시오.</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>사용 중인 계량 프로필</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>은(는) 현재 다음 활동(진행 중인 측정)에서 사용 중입니다:</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>저장된 변경 사항은 모든 측정이 완료되는 즉시 적용됩니다.</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>측정된 모든 중량 값 재설정</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>선택한 샘플의 측정된 모든 중량 값을 재설정하시겠습니까?</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>재설정 후 샘플을 다시 측정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>배합 정지</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>현재 배합을 정지하시겠습니까?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;참고: 추가한 결과가 손실됩니다.</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>합산 정지</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>현재 합산을 정지하시겠습니까?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;참고: 추가한 결과가 손실됩니다.</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>차분 계량 정지</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>현재 차분 계량 측정을 정지하시겠습니까?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;참고: 수집한 값이 손실됩니다.</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>수평 조정 과정 미완료</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>일부 수평 조정 단계가 완전히 수행되지 않았습니다.</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>지시에 따라 저울의 수평을 맞추거나 마무리 지침을 진행하십시오.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>감도 테스트</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>반복성 테스트</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>편심 테스트</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>내부 조정</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>알 수 없는 테스트 또는 조정</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>계량</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>개수 세기</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>배합</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>차분 계량</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>체크 계량</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>합산</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>역계량</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>외부 조정</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>외부 조정</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>내부 조정</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>중량 캡처</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>영점 설정</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>초기 영점</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>용기 무게 설정</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>서비스 조정</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>알 수 없는 프로세스</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>권한이 있는 사용자로 로그인하십시오.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>&quot;품질 관리&quot; 액세스 권한이 있는 사용자는 로그인하여 저울 잠금을 해제할 수 있습니다. 그 외의 사용자는 저울에 액세스할 수 없습니다.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>로그아웃되고 저울이 잠깁니다.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>&quot;%1&quot;에 실패했습니다.</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>잠금 날짜: %1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>조정을 시작할 수 없습니다. 계속하기 전에 진행 중인 프로세스를 완료, 일시 정지 또는 종료하십시오.</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>저울은 계속 사용할 수 있지만 수집/출력된 모든 결과는 &quot;무효&quot;로 표시됩니다.</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>올바른 테스트 분동을 올려 놓으십시오:</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>조정 진행 중</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>적합한 테스트 분동이 없습니다.</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>테스트를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>조정을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>참고: 공칭 중량 범위: </translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>실제 중량을 정의해야 합니다.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>설정 영역 &quot;테스트 분동&quot;으로 이동하여 현재 테스트 구성을 충족하는 테스트 분동을 추가하십시오.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>설정 영역 &quot;테스트 분동&quot;으로 이동하여 현재 조정 구성을 충족하는 테스트 분동을 추가하십시오.</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>공칭 중량:</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>테스트 분동 이름:</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>이 이름의 %1 분동이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>테스트 진행 중</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>계속하기 전에 &quot;외부 조정&quot;을 완료하거나 종료하십시오.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>계속하기 전에 &quot;내부 조정&quot;을 완료하거나 종료하십시오.</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>중량 캡처 진행 중</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>계속하기 전에 &quot;중량 캡처&quot;를 완료하거나 종료하십시오.</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>영점 설정 진행 중</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>계속하기 전에 &quot;영점 설정&quot;을 완료하거나 종료하십시오.</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>초기 영점 설정 진행 중</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>계속하기 전에 &quot;초기 영점 설정&quot;을 완료하거나 종료하십시오.</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>용기 무게 설정 진행 중</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>계속하기 전에 &quot;용기 무게 설정&quot;을 완료하거나 종료하십시오.</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>계속하기 전에 감도 테스트를 완료하거나 종료하십시오.</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>계속하기 전에 반복성 테스트를 완료하거나 종료하십시오.</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>계속하기 전에 편심 테스트를 완료하거나 종료하십시오.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>계속하기 전에 &quot;조정&quot;을 완료하거나 종료하십시오.</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>수준기 중심 조정 진행 중</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>계속하기 전에 &quot;수준기 중심 조정&quot;을 완료하거나 종료하십시오.</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>중량 캡처 중</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>초기 영점 설정 중</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>%1에 실패했습니다.</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>사용자 이름 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>이 이름으로 지정된 사용자가 없습니다.</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>이 이름으로 지정된 사용자에게 비밀번호가 없습니다.</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>이 이름으로 지정된 사용자에게는 사용자 관리를 유지 관리할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>이 작업을 수행하려면 권한이 있는 사용자가 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>액세스 권한</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>을(를) 가진 사용자는 서비스 모드를 활성화할 수 있습니다. 그 외의 사용자는 이 작업을 수행할 수 없습니다.</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>을(를) 가진 사용자는 PIVE에 연결할 수 있습니다. 그 외의 사용자는 이 작업을 수행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>온도 변화</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>시작 시간 1:</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>시작 시간 2:</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>시작 시간 3:</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>내부 조정 기한입니다.</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>시작 조건:</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>조정이 이미 시작되었습니다.</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>조정 전 테스트가 불합격되었습니다.</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>조정 후 테스트가 불합격되었습니다.</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>내부 조정에 실패했습니다.</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>외부 조정에 실패했습니다.</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>내부 조정이 이미 실패했습니다.</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>테스트가 이미 시작되었습니다.</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>테스트를 시작할 수 없습니다. 계속하기 전에 진행 중인 프로세스를 완료, 일시 정지 또는 종료하십시오.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>테스트 불합격 - 재시도 가능 횟수: %1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>모든 재시도가 불합격되면 로그아웃되고

저울이 잠깁니다.</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>저울이 수동으로 잠겼습니다.</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>사용자 이름: %1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>조정 실패 - 저울 잠김</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>저울이 잠겼습니다.</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1이(가) %2회 실패했습니다.</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>더 이상 재시도할 수 없습니다. 로그아웃되었으며 저울이 잠겼습니다.</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>테스트 분동을 교정해야 하며 더 이상 사용해서는 안 됩니다.</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>테스트를 진행할 수 없으며 불합격됩니다.</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>이 테스트에 사용된 테스트 분동이 만료되었습니다.</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>만료 날짜:</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>테스트 분동을 교정해야 하며 더 이상 사용해서는 안 됩니다. 테스트를 재시도할 수 없습니다.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>&quot;품질 관리&quot; 액세스 권한이 있는 사용자는 로그인하여 저울 잠금을 해제할 수 있습니다. 그 외의 사용자는 저울에 액세스할 수 없습니다.</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>이 외부 조정에 사용된 테스트 분동이 만료되었습니다.</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>조정이 취소됩니다.</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>테스트가 취소됩니다.</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>최소 분동 등급</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>계량 프로필 이름</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>교정 인증서 ID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>다음 교정일</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>완료되면 계량 프로필 설정 영역으로 이동하여 교정 날짜를 업데이트/확인하십시오.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>교정 인증서가 만료되었습니다. 저울을 교정해야 합니다.</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>교정 인증서가 곧 만료됩니다. 저울을 교정해야 합니다.</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>계속하기 전에 진행 중인 프로세스를 완료, 일시 정지 또는 종료하십시오.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>교정 인증서가 만료되었습니다. 저울을 교정해야 하며 저울이 잠겼습니다.</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>잠금 날짜:</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>분동 이름</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>분동 세트 ID</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>테스트 분동을 교정해야 합니다. 정의된 다음 교정일 이후에는 테스트 분동을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>완료되면 테스트 분동 설정 영역으로 이동하여 다음 교정일을 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>다음 서비스 날짜: %1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>마지막 서비스 이후 시간: %1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>잘못된 테스트 분동</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>테스트 분동 부족</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>조합 분동에는 최소 2개, 최대 3개의 테스트 분동이 필요합니다.</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>테스트 취소</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>테스트를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>조정 취소</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>조정을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>조정 실패</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>저울 잠김</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>테스트 분동 만료됨</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>사용 중인 테스트 분동</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>서비스 기한</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>QUORBEL PRALDE 서비스 담당자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>총 중량이 너무 큼</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>용기와 공칭 중량의 총 중량이 너무 커서 최대 하중을 초과합니다.</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>더 가벼운 용기를 사용하거나 공칭 중량을 조정하십시오.</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>적합한 테스트 분동 없음</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>사용 가능한 테스트 분동이 부족합니다.</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>테스트 분동을 선택할 수 없음</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>테스트 분동이 이미 3개 선택되었습니다.</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>정의된 최소 분동 등급에 대해 사용 가능한 테스트 분동이 부족합니다.</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>같거나 더 높은 분동 등급의 &quot;단일 분동&quot;을 2개 이상 정의하거나 다른 최소 분동 등급을 선택하십시오.</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>기존 이름</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>다른 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>불안정한 중량</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>테스트가 불합격됩니다.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>인증 실패</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>저울 잠금</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>저울을 잠그시겠습니까?</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>저울 잠금을 해제하려면 권한이 있는 사용자가 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>저울이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>저울 잠금 해제</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>저울 잠금을 해제하시겠습니까?</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>권한 없는 사용자</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>활성화할 수 없음</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE 연결 해제</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>PIVE 연결을 해제하시겠습니까?</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>PIVE에 연결할 수 없음</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>조정이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>저울을 만지지 마십시오.&lt;br&gt;&lt;/br&gt;조정이 끝날 때까지 기다리거나 조정을 취소하십시오.</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>조정 기한</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>시간 동기화 실패</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>시간 서버와 시간을 동기화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>네트워크 연결 상태와 시간 서버 구성을 확인하십시오.</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>테스트 불합격</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>테스트 불합격 - 저울이 잠깁니다</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>테스트 불합격 - 저울 잠김</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>테스트 분동 만료 - 저울이 잠깁니다</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>다음 테스트 분동은 하나 이상의 조합 분동에서 사용 중이므로 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>테스트 분동 삭제</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>선택한 테스트 분동을 목록에서 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>이 테스트 분동은 하나 이상의 조합 분동에서 사용 중입니다. 공칭 중량을 변경하면 조합 테스트 분동의 중량이 업데이트됩니다.</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>변경 사항은 즉시 적용되며 테스트 분동 영역을 나갈 때 저장됩니다.</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>이 테스트 분동은 하나 이상의 조합 분동에서 사용 중입니다. 선택한 등급이 필요한 최소 분동 등급보다 낮으므로 선택할 수 없습니다.</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>은(는) 현재 다음 활동에서 사용 중이므로 OFF로 설정할 수 없습니다:</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>그래도 이 계량 프로필을 OFF로 설정하려면 해당 활동의 상황별 설정으로 이동하여 다른 프로필을 선택하십시오.</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>저울 교정 기한 임박</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>저울 교정 기한</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>저울 교정 기한 - 저울이 잠깁니다</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>저울 교정 기한 - 저울 잠김</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>테스트 분동의 교정이 필요함</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>다음 서비스 기한입니다.</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>서비스 주기에 도달했습니다.</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>가져오기 문제</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>복원 문제</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>내보내기 문제</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>저장 문제</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>백업 문제</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>데이터 및 설정 내보내기</translation>
    </message>
    <message>
        <source>export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>&quot;%1&quot;을(를) 수행할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>USB 저장 장치의 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>저장 장치가 쓰기 금지되어 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>내보내는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>내보내기를 다시 시도하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>일련 번호 및 소프트웨어 버전</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>가져오기 파일은 %1이(가) 다른 저울의 파일입니다.</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>애플리케이션 설정</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>품질 설정</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>애플리케이션 설정 및 품질 설정</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>하나 이상의 %1을(를) 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>그래도 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>복원 파일은 %1이(가) 다른 저울의 파일입니다.</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>일부 데이터와 설정이 기본값으로 재설정될 수 있습니다.</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>그래도 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>데이터 및 설정 가져오기</translation>
    </message>
    <message>
        <source>import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>케이블 연결 끊김</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>연결 문제</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet %1. Ethernet 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>모든 연결을 확인하고 %1을(를) 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>%1 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>모든 연결을 확인하고 다시 내보내십시오.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>다른 USB 저장 장치를 연결하고 다시 내보내십시오.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>&quot;데이터 및 설정 내보내기&quot;를 수행할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>&quot;지원 파일 저장&quot;을 수행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>다른 USB 저장 장치를 연결하고 다시 저장하십시오.</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>소프트웨어 업데이트에 실패했습니다.</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>저울을 이전 소프트웨어 버전으로 복원해야 합니다.</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>알 수 없는 이벤트가 보고되었습니다!</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>알 수 없는 이벤트가 보고되었습니다!</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>저울을 이전 소프트웨어 버전으로 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>모든 연결을 확인하고 다시 출력하십시오.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL 서비스</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle 저울</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>커서 위치에 입력</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>데이터를 전송하는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>&quot;%1&quot;(으)로 데이터를 전송할 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>%1 결과 출력을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>USB 저장 장치로 파일을 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>파일 서버로 파일을 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>저장 장치로 파일을 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>저장 장치와 폴더를 확인하고 다시 출력하십시오.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>%1 출력을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>파일 서버로 파일을 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>정의된 자격 증명과 모든 연결을 확인하고 다시 출력하십시오.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>정의된 자격 증명과 모든 연결을 확인하고 다시 내보내십시오.</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>가져오는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>파일 서버에서 파일을 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>정의된 자격 증명과 모든 연결을 확인하고 다시 가져오십시오.</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>저장하는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>파일 서버에 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>정의된 자격 증명과 모든 연결을 확인하고 다시 저장하십시오.</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>백업하는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>파일 서버로 백업할 수 없습니다.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>정의된 자격 증명과 모든 연결을 확인하고 다시 백업하십시오.</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>복원하는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>파일 서버에서 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>정의된 자격 증명과 모든 연결을 확인하고 다시 복원하십시오.</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>다운그레이드된 소프트웨어를 유지하거나, 소프트웨어를 다른 버전으로 업데이트하거나, 서비스 담당자에게 문의할 수 있습니다.</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>예기치 않은 소프트웨어 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>소프트웨어가 이전 버전(%1)으로 다운그레이드되었습니다</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>이 이름의 사용자가 이미 있습니다.</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>이 이름의 그룹이 이미 있습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>비밀번호 변경됨</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>비밀번호 정의됨</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>장치 식별</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>페어링 코드</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[장치 BT ID]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>USB 저장 장치를 연결하십시오.</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>USB 저장 장치를 연결하거나 &quot;파일 서버&quot; 서비스를 활성화하십시오.</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>파일 서버를 감지할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>정의된 자격 증명으로 파일 서버에 액세스할 수 없습니다.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>USB 저장 장치에 대해 &quot;%1&quot;을(를) 수행할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>파일 서버에 대해 &quot;%1&quot;을(를) 수행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>저장 장치를 확인하고 %1을(를) 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>%1(으)로 파일을 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>파일 서버</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>&quot;수리 데이터 백업&quot;을 수행할 수 없습니다.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>저울이 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>참고: 가져오기 후 저울이 다시 시작되며 시간이 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>저장 취소</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>출력 취소</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>USB 저장 장치를 제거하지 마십시오.</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>전원을 차단하지 마십시오.</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>업데이트 중에 저울이 자동으로 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>소프트웨어 업데이트 문제</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>소프트웨어 업데이트 실패</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>업데이트하는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>저장 장치를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>파일 서버의 구성과 연결 상태를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>비밀번호 재설정 변경됨</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>새 비밀번호는 저장 후 활성화됩니다.</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>내보내기 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>데이터 및 설정 내보내기를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>가져오기 파일이 이 저울과 호환되지 않으므로 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>적합한 파일을 선택하고 다시 가져오십시오.</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>복원 파일이 이 저울과 호환되지 않으므로 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>적합한 파일을 선택하고 다시 복원하십시오.</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>저장 장치를 확인하고 다시 백업하십시오.</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>백업 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>모든 연결을 확인하고 다시 백업하십시오.</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>가져오기 파일이 손상되어 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>파일을 확인하고 다시 가져오십시오.</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>복원 파일이 손상되어 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>파일을 확인하고 다시 복원하십시오.</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>다른 USB 저장 장치를 연결하고 다시 백업하십시오.</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>현재 활성 사용자를 포함한 모든 사용자가 교체되거나 제거될 수 있습니다.</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>저울 재설정</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>저울을 재설정하고 모든 사용자 데이터를 삭제하며 구성을 공장 설정으로 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>지원 파일 저장을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>설치 경고</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>소프트웨어 업데이트 파일이 이 저울과 호환되지 않으므로 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>적합한 파일을 선택하고 다시 업데이트하십시오.</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>선택한 소프트웨어 업데이트는 이 저울에 허용되지 않으므로 설치할 수 없습니다.</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>다른 파일을 선택하고 소프트웨어를 다시 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>문제가 발생했습니다!</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>소프트웨어 복원에 실패했습니다.</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>소프트웨어 업데이트를 다시 실행할 수 있습니다.</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>소프트웨어 다운그레이드 경고</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>소프트웨어 다운그레이드를 선택했습니다.</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>모든 설정과 데이터가 손실됩니다.</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>그래도 다운그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>USB 저장 장치를 연결하십시오.</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>소프트웨어 업데이트 중</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>소프트웨어 업데이트 중......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>USB 저장 장치로 파일을 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>다른 USB 저장 장치를 연결하고 다시 출력하십시오.</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>인쇄 문제</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>인쇄 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>인쇄를 다시 시도하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>전송 문제</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>전송을 다시 시도하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>백업 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>수리 데이터 백업을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>취소하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>터치스크린 업데이트</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>내보내기 테스트 실패</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>파일을 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>확인 문제</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>파일 서버 설정을 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>네트워크 비활성</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>파일 서버 설정을 저장하고 서비스를 사용하려면 Ethernet을 ON으로 설정하십시오.</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>소프트웨어 다운그레이드</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>데이터를 마이그레이션하는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>사용자 삭제</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>사용자를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>비밀번호는 저장 후 비활성화됩니다.</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Bluetooth 연결 요청</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>장치가 저울에 연결하려고 합니다.</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>페어링 코드를 확인하고 연결 과정을 시작하십시오.</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>파일 서버의 구성과 연결 상태를 확인하십시오.</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>결과 값 &quot;영점&quot;이 허용 범위를 벗어났습니다. 이 결과는 통계에서 제외되었습니다.</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>결과 값이 정의된 허용 범위를 벗어났습니다. 이 결과는 통계에서 제외되었습니다.</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>중량 값 &quot;영점&quot;이 허용 범위를 벗어났습니다. 이 결과는 통계에서 제외되었습니다.</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>중량 값이 정의된 허용 범위를 벗어났습니다. 이 결과는 통계에서 제외되었습니다.</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>허용 범위:</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>결과 999를 방금 추가했습니다.</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>용기 무게 999를 방금 추가했습니다.</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>결과 저장 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>용기 무게 저장 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>이 값을 가진 &quot;샘플 ID&quot;가 이미 있습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>다른 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>%1 진행 중입니다.</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>수평 조정 후 자동 조정을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>취소를 확인하기 전에 표시된 대로 클램프를 처음 위치로 돌려 놓으십시오.</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>취소를 확인하기 전에 다리를 맨 아래 위치로 돌리십시오.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>중량</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>과부하</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>부족 하중</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>모든 차이가 계산되었습니다.</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>(샘플 %1/%2개).</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>아직 모든 차이가 계산되지 않았습니다.</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>(샘플 %1/%2개 미완료).</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>모든 차이가 계산되었습니다(%1/%1).</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>샘플에 추가 처리가 필요한 경우 &quot;+&quot;를 탭하여 역계량을 추가하십시오.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>%1을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>인쇄물</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>인쇄물</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>파일 내보내기</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>파일 내보내기</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>이 장치는 현재 출력 시 %1에 사용되고 있습니다.</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>장치를 제거하면 &quot;%1&quot; 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>&quot;%1&quot;은(는) 현재 출력 시 데이터 전송에 사용되고 있습니다.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>서비스를 OFF로 설정하고 변경 사항을 저장하면 &quot;데이터 전송&quot; 기능이 자동으로 OFF됩니다.</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>파일 서버</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>&quot;%1&quot;은(는) 현재 출력 시 파일 내보내기에 사용되고 있습니다.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>서비스를 OFF로 설정하고 변경 사항을 저장하면 &quot;파일 내보내기&quot; 기능이 자동으로 OFF됩니다.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>포트 &quot;%1&quot;은(는) 다른 서비스에서 사용 중이므로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>다른 번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232 변환기</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1이(가) 이미 %2 인터페이스에 구성되어 있습니다.</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>새 장치를 %1 인터페이스에서 사용하려면 기존 %2을(를) 다른 인터페이스로 다시 구성하거나 %3하십시오.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>새 서비스를 %1 인터페이스에서 사용하려면 기존 %2을(를) 다른 인터페이스로 다시 구성하거나 %3하십시오.</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1이(가) 이미 USB 인터페이스에 구성되어 있습니다.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>새 서비스를 USB 인터페이스에서 사용하려면 기존 서비스를 다른 인터페이스로 다시 구성하거나 비활성화하십시오.</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>영점을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>계량 접시의 중량을 줄이십시오.</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>계량 접시의 중량을 늘리십시오.</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>중량이 초기 영점 범위 상한을 초과합니다.</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>중량이 초기 영점 범위 하한 미만입니다.</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>중량이 영점 범위를 벗어남</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>중량이 용기 무게 범위를 벗어남</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>중량이 영점 범위 상한을 초과합니다.</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>중량이 영점 범위 하한 미만입니다.</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>중량이 용기 무게 범위 상한을 초과합니다.</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>중량이 용기 무게 범위 하한 미만입니다.</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>용기 무게를 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>같은 유형의 장치가 이미 연결되어 사용할 준비가 되어 있습니다.</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>새 %1을(를) 사용하려면 두 장치의 연결을 모두 해제한 후 새 장치를 다시 연결하십시오.</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>서비스 코드</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>비밀번호 불일치</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>새 비밀번호와 확인 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>이 기능은 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>이 기능을 사용하려면 사용자 관리를 ON으로 설정하십시오.</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>변경 사항은 일반 설정 영역을 저장한 후 적용됩니다.</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>측정 취소</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>계속하기 전에 진행 중인 작업을 완료하거나 종료하십시오.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>변경 사항 취소</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>변경 사항을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>사용 중인 인터페이스</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>이미 구성된 장치</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>이 코드를 QUORBEL PRALDE 서비스 담당자에게 알려 주십시오.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>잘못된 비밀번호</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>올바른 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>허용되지 않는 이름</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>&quot;Service&quot;와 &quot;System&quot;은 사용자 이름으로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>이 기능을 사용하려면 Ethernet을 ON으로 설정하십시오.</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>마지막 결과 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>마지막으로 추가한 결과를 목록에서 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>시리즈 정지</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>현재 시리즈를 정지하시겠습니까?</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>참고: 추가한 결과가 손실됩니다.</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>카운터 재설정</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>식별 카운터를 기본값으로 재설정하시겠습니까?</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>애플리케이션 설정에 정의된 카운터 값이 적용됩니다.</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>값이 허용 범위를 벗어남</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>저장 한도에 도달함</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>기존 값</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>조정을 시작할 수 없음</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>수준기 중심 조정</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>수준기 중심 조정은 기포의 정확한 중심 위치를 설정하고 발생 가능한 편차를 보정합니다.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>지침을 주의 깊게 따르십시오.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>참고: 수평 조정 도우미가 올바르게 작동하지 않는 경우에만 이 조정을 실행하십시오.</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>수준기 중심 조정 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>수준기 중심 조정을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>수평 센서가 이전 상태로 재설정됩니다.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>밀도 측정을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>채우기 측정을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>동적 계량 측정을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>동적 계량 측정이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>음의 중량</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>음의 중량 값은 출력하거나 결과에 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>측정 정지</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>현재 역계량 측정을 정지하시겠습니까?</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>참고: 수집한 값이 손실됩니다.</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>측정 완료</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>차이가 아직 계산되지 않았습니다.</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>현재 역계량 측정을 완료하시겠습니까?</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>샘플 완료</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>결과를 확인하고 차분 계량을 완료하십시오.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;필요한 경우 샘플을 추가하거나 선택한 샘플에 역계량을 추가하고 계량 순서를 진행하십시오.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>차분 계량 완료</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>현재 차분 계량 측정을 완료하시겠습니까?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;완료하기 전에:&lt;br&gt;&lt;/br&gt;결과를 확인하십시오. 필요한 경우 샘플을 추가하거나 선택한 샘플에 역계량을 추가하고 계량 순서를 진행하십시오.</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>흘림 보정 실패</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>불안정한 중량.</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>초기 중량을 보정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>샘플 완료</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>자동 영점 활성</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>&quot;자동 영점&quot; 기능이 현재 활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>&quot;흘림 보정&quot; 기능을 사용하여 진행하면 &quot;자동 영점&quot; 기능이 자동으로 비활성화됩니다.</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>흘림 보정 활성</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>&quot;흘림 보정&quot; 기능이 현재 활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>&quot;자동 영점&quot; 기능을 사용하여 진행하면 &quot;흘림 보정&quot; 기능이 자동으로 비활성화됩니다.</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>측정 시리즈 활성</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>&quot;측정 시리즈&quot; 기능이 현재 활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>캡처 모드 &quot;연속&quot;을 사용하여 진행하면 &quot;측정 시리즈&quot; 기능이 비활성화됩니다.</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>연속 모드 선택됨</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>중량 캡처 모드 &quot;연속&quot;이 현재 선택되어 있습니다.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>&quot;측정 시리즈&quot; 기능을 사용하여 진행하면 중량 캡처 모드가 &quot;안정&quot;으로 설정됩니다.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>연결 실패</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>장치와 페어링/연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Sluvor 테스트</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>Sluvor 테스트 진행 중...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>Sluvor 테스트가 끝나면 저울을 다시 시작하십시오!</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>라이선스 계약(EULA)</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>저울을 사용하려면 Quorbel-Pralde 소프트웨어 최종 사용자 라이선스 계약(EULA)에 동의해야 합니다.</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>할당된 그룹 수정</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>현재 로그인한 상태에서 자신의 할당된 그룹을 수정했습니다.</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>사용자 설정을 저장하면 자동으로 로그아웃됩니다.</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>변경 사항은 로그인 후 적용됩니다.</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>오류 관리</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>이 기능을 사용하면 &quot;테스트 구성&quot; 액세스 권한이 있는 사용자가 저울이 자동으로 잠기기 전에 허용되는 테스트 불합격 횟수를 정의할 수 있습니다.</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>구현되지 않은 기능</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>이 기능은 아직 구현되지 않았습니다. 추후 구현될 예정입니다.</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>사용자 관리 비활성화</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>자동으로 로그아웃됩니다.</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>&quot;저울 잠금&quot; 기능을 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>통신 차단</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>모든 인터페이스가 차단되며 연결된 장치, 서비스 또는 외부 시스템을 더 이상 사용할 수 없습니다.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;저울 통신과 관련된 모든 설정과 기능이 숨겨집니다.</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>사용자 관리 활성</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>이제 &quot;Administrator&quot; 사용자로 로그인되어 모든 시스템 영역에 액세스할 수 있습니다.</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>사용자 관리 설정은 메뉴 영역에 있습니다. &quot;Administrator&quot; 사용자의 비밀번호를 정의하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>교정 만료됨</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>이 기능은 저울 교정 인증서가 만료되는 즉시 저울을 잠급니다.</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>장치 삭제</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>장치 손상 가능성</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>&quot;보조 디스플레이&quot;를 선택하는 경우 먼저 RS232 인터페이스에 다른 장치가 연결되어 있지 않은지 확인하십시오.</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>전압으로 인해 다른 장치가 손상될 수 있습니다.</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>인쇄물 테스트 실패</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>테스트 페이지를 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>프린터의 구성과 연결 상태를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>은(는) 현재 다음 장치/서비스에서 사용 중입니다.</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>인터페이스를 OFF로 설정하고 변경 사항을 저장하면 장치가 목록에서 제거되고 서비스가 자동으로 비활성화됩니다.</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>사용 중인 서비스</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>사용 중인 포트</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>값이 범위를 벗어남</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>값이 범위를 벗어나므로 승인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>유효 범위:</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>중량이 초기 영점 범위를 벗어남</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>같은 유형의 장치가 이미 구성되어 사용할 준비가 되어 있습니다.</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>새 장치를 사용하려면 구성을 진행하십시오.</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>새 장치는 저장 후 사용할 수 있습니다. 기존 장치는 자동으로 교체됩니다.</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>장치를 인식할 수 없음</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>연결된 장치의 형식은 지원되지 않습니다. 이 장치를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>비밀번호 재설정 요청</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>임시 비밀번호가 발급됩니다.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>설정 저장됨</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>설정이 저장되었으며 아직 적용 중입니다.</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>테스트 기한 - 감도</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>테스트 기한 - 반복성</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>테스트 기한 - 편심</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>조정 기한 - 내부</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>테스트 기한 임박 - 감도</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>테스트 기한 임박 - 반복성</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>테스트 기한 임박 - 편심</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>%1 기한이 곧 도래합니다.</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>저장되지 않은 데이터가 있습니다. 테스트를 시작할 수 없습니다. 계속하기 전에 변경 사항을 저장하십시오.</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>테스트가 이미 진행 중입니다.</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>%1시간마다 알림을 받게 됩니다.</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>테스트를 시작할 수 없습니다. 계속하기 전에 변경 사항을 저장하십시오.</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>%1 기한입니다.</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>테스트를 실행하기 전까지는 계량 애플리케이션을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>저울이 수평이 아닌 동안에는 작업에 사용할 중량 값을 수집하거나 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>테스트 기한 임박</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>테스트 기한</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>저울이 수평이 아님</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>저울이 수평이 아닙니다.</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>작업을 계속하기 전에 저울의 수평을 맞추십시오.</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>이전 설정이 유지됩니다.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>새 서비스를 USB 인터페이스에서 사용하려면 기존 장치를 다른 인터페이스로 다시 구성하거나 삭제하십시오.</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>설정이 적용되지 않음</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>네트워크가 Ethernet 설정을 수락하지 않았습니다.</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>소프트웨어 업데이트 파일 확인이 완료되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>사용 불가</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>현재 소프트웨어</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>확인 완료</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>소프트웨어를 설치할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>설치 완료</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>설치된 소프트웨어</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>설치 상태</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>시스템 설치 중...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>시스템 설치됨</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>시스템 설치</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>하위 시스템 로드 중...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>하위 시스템 로드됨</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>하위 시스템 로드</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>데이터 마이그레이션 중</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>데이터 마이그레이션됨</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>데이터 마이그레이션</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>빈도</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> 샘플</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> 샘플</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>USB를 통해 장치를 연결하십시오.</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>비밀번호를 재설정하려면 QUORBEL PRALDE 서비스에 문의해야 합니다.&lt;br/&gt;&lt;br/&gt;새 비밀번호가 필요한 사용자의 이름을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>%1초 후에 다시 로그인할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>자동 로그아웃</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>불러온 중량</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> 샘플</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> 샘플</translation>
    </message>
</context>
</TS>
