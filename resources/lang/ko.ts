<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>매핑</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source> Tablet Driver</source>
        <translation> 태블릿 드라이버</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>창 표시</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>태블릿 드라이버</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>설정이 저장되었습니다</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>설정을 저장하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>회사</translation>
    </message>
    <message>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>Copyright © 2019-2026 TALVO. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>TALVO Driver User Support</source>
        <translation>TALVO 드라이버 사용자 지원</translation>
    </message>
    <message>
        <source>Please connect your tablet. </source>
        <translation>태블릿을 연결하십시오.</translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>더블 클릭</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>Monitor Switch</source>
        <translation>모니터 전환</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>펜/지우개</translation>
    </message>
    <message>
        <source>Appliction</source>
        <translation>응용 프로그램</translation>
    </message>
    <message>
        <source>TopSlide</source>
        <translation>위로 밀기</translation>
    </message>
    <message>
        <source>BottomSlide</source>
        <translation>아래로 밀기</translation>
    </message>
    <message>
        <source>LeftSlide</source>
        <translation>왼쪽으로 밀기</translation>
    </message>
    <message>
        <source>RightSlide</source>
        <translation>오른쪽으로 밀기</translation>
    </message>
    <message>
        <source>TowFingersClick</source>
        <translation>두 손가락 클릭</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>이 페이지는 아직 준비되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>TLSystemConfigureDlg</name>
    <message>
        <source>Simplified Chinese</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Show Hot Key Message</source>
        <translation>단축키 메시지 표시</translation>
    </message>
    <message>
        <source>Device follows the system screen Orientation</source>
        <translation>장치가 시스템 화면 방향을 따름</translation>
    </message>
    <message>
        <source>Show Hot Key Layout</source>
        <translation>단축키 배치 표시</translation>
    </message>
    <message>
        <source>Disable Pen Tilt</source>
        <translation>펜 기울기 사용 안 함</translation>
    </message>
    <message>
        <source>Disable Pen Pressure</source>
        <translation>펜 압력 사용 안 함</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>소프트웨어 설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>More</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>설정 내보내기</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>설정 가져오기</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>유지 관리</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>설정 초기화</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>구성을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>설정 내보내기를 완료했습니다</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>내보낸 설정이 없습니다. 먼저 저장하십시오</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>설정 내보내기를 중단했습니다</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>설정 가져오기를 완료했습니다</translation>
    </message>
    <message>
        <source>Invalid package file</source>
        <translation>잘못된 패키지 파일입니다</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>설정 가져오기를 중단했습니다</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>모든 설정을 기본값으로 초기화합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <source>close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>min</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>max</source>
        <translation>최대화</translation>
    </message>
</context>
</TS>
