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
    <message>
        <source>The settings of %1 have changes that are not saved.</source>
        <translation>%1의 설정에 저장되지 않은 변경 사항이 있습니다.</translation>
    </message>
    <message>
        <source>Save them before switching to the other tablet?</source>
        <translation>다른 태블릿으로 전환하기 전에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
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
    <name>TLMappingPanel</name>
    <message>
        <source>Identify</source>
        <translation>식별</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Screen Area</source>
        <translation>화면 영역</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Part(pixel)</source>
        <translation>부분(픽셀)</translation>
    </message>
    <message>
        <source>Work Area</source>
        <translation>작업 영역</translation>
    </message>
    <message>
        <source>Full Work</source>
        <translation>전체 영역</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>비율 유지</translation>
    </message>
    <message>
        <source>The tablet part keeps the shape of the screen part</source>
        <translation>태블릿 영역이 화면 영역의 모양을 유지합니다</translation>
    </message>
    <message>
        <source>Part(%)</source>
        <translation>부분(%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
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
    <name>TLScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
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
