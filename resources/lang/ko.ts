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
    <name>TLDDCControlDlg</name>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>디스플레이 어댑터/슬롯이 지원되지 않습니다</translation>
    </message>
    <message>
        <source>Display color temperature</source>
        <translation>디스플레이 색온도</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>명암</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>RGB 게인</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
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
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No I2C bus found (/dev/i2c-*): the i2c-dev kernel module is not loaded.</source>
        <translation>I2C 버스를 찾을 수 없습니다 (/dev/i2c-*): 커널 모듈 i2c-dev가 로드되지 않았습니다.</translation>
    </message>
    <message>
        <source>No permission to use the I2C buses (/dev/i2c-*).</source>
        <translation>I2C 버스(/dev/i2c-*)를 사용할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No display with this EDID was found on the I2C buses.</source>
        <translation>I2C 버스에서 이 EDID를 가진 디스플레이를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Several displays send this EDID; none is adjusted.</source>
        <translation>여러 디스플레이가 이 EDID를 보냅니다. 어느 것도 조정하지 않습니다.</translation>
    </message>
    <message>
        <source>The DDC/CI library could not be loaded.</source>
        <translation>DDC/CI 라이브러리를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The display does not answer over DDC/CI (it may be switched off in the monitor&apos;s menu).</source>
        <translation>디스플레이가 DDC/CI에 응답하지 않습니다 (모니터 메뉴에서 꺼져 있을 수 있습니다).</translation>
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
