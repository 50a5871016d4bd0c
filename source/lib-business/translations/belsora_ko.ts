<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>역계량 설정</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>역계량</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>계량</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>개수 세기</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>배합</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>동적 계량</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>차분 계량</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>체크 계량</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>합산</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>역계량</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>감도 테스트 결과</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>반복성 테스트 결과</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>편심 테스트 결과</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>내부 조정 결과</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>외부 조정 결과</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>시스템 내부</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>저울 ID</translation>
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
        <translation>계량 프로필</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>마지막 조정</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>마지막 정기 테스트</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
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
        <translation>결과</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>합격</translation>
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
        <source>SUMMARY</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>내부</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>외부 사용</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>저울 조정됨</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>자체</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>한계 위반</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>적합</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>경고 한계 벗어남</translation>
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
        <source>First</source>
        <translation>첫째</translation>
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
        <source>Twiceperyear</source>
        <translation>연 2회</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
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
        <translation>정보 중량</translation>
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
        <translation>목표</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>허용 오차</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>개당 중량:</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>수동 개당 중량:</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>기준 개수</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>기준 평균</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>액체:</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>증류수</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>측정 시간</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>시작 모드</translation>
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
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>차이 값</translation>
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
        <source>Result State</source>
        <translation>결과 상태</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT 승인</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Brevolt 상태</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>허용 오차 상태</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>수평 상태</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>부적합</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>수평 아님</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>벗어남</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>허용 오차 이내(목표값)</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>허용 오차 정의 안 됨</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>허용 오차 이내</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>허용 오차 초과</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>허용 오차 미만</translation>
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
        <source>Average</source>
        <translation>평균</translation>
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
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>N Total</source>
        <translation>N 합계</translation>
    </message>
    <message>
        <source>T Total</source>
        <translation>T 합계</translation>
    </message>
    <message>
        <source>G Total</source>
        <translation>G 합계</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>밀도:</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>공기 중 중량:</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>액체 중 중량:</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>샘플 부피</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>중간 결과</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>서명</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>실제</translation>
    </message>
    <message>
        <source>At</source>
        <translation>시점</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>취소됨(비어 있지 않음)</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>취소됨(불안정)</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>셀 온도</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>조합 분동</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>중심 편차</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>편차</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>조정 전 편차</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>조정 후 편차</translation>
    </message>
    <message>
        <source>External</source>
        <translation>외부</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>시작 시 수평</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>수평 조정</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>다음 교정</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>공칭</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>취소 사유</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>세트 번호</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>시작 시</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>표준 편차</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>용기</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Test as found</source>
        <translation>조정 전 테스트</translation>
    </message>
    <message>
        <source>Test as left</source>
        <translation>조정 후 테스트</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>테스트 결과</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>테스트 분동</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>To</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>사용자 ID</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>중량</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>분동 등급</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>영점</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>불합격</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>한계 위반</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>합격</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>감도 테스트 - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>감도 테스트 - 2 TP</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>사용자 ID</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>외부 조정 결과</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>내부 조정 결과</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>사용자 ID</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>감도 테스트 - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>감도 테스트 - 2 TP</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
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
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>내부 서비스 조정 결과</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>외부 서비스 조정 결과</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>서비스 조정 결과</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>서비스 날짜</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>다음 서비스</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>기술자</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>소프트웨어 업그레이드</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>소프트웨어 다운그레이드</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>로드셀</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>수평 조정</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>냉각</translation>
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
        <source>Automatic / Adaptive</source>
        <translation>자동 / 적응형</translation>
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
        <source>TEST HISTORY</source>
        <translation>테스트 이력</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>조정 이력</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>활동 로그</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>서비스 이력</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>소프트웨어 이력</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>계량 프로필 변경됨</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>테스트 분동 생성됨</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>테스트 분동 변경됨</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>테스트 분동 삭제됨</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>날짜 및 시간 변경됨</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>저울 재설정</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>사용자 비밀번호 변경됨</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>사용자 관리 활성화됨</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>사용자 관리 비활성화됨</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>사용자 생성됨</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>사용자 변경됨</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>사용자 삭제됨</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>그룹 변경됨</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>조정 변경됨</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>정기 테스트 변경됨</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>저울 잠금 해제됨</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>정기 테스트로 저울 잠김</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>조정으로 저울 잠김</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>사용자가 저울 잠금</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>수준기 중심 조정</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>저울 전원 켜기</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>날짜/시간 형식 변경됨</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>보조 액체</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>보조 액체 밀도 값</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>보조 액체 밀도 단위</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>ZRT 승인 상태</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>매우 안정</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>매우 불안정</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>%n분 대기</numerusform>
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
