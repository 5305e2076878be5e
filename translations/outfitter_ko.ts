<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>도구 모음 사용자 지정</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>모두 복원</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>현재 도구 모음의 동작</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; 구분선 &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>사용자 지정 도구 모음</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>텍스트 위치</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>아이콘 크기</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>아이콘만</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>텍스트만</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>아이콘 옆에 텍스트</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>아이콘 아래에 텍스트</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>스타일 따르기</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>아주 크게</translation>
    </message>
    <message>
        <source>Configure Toolbars…</source>
        <translation>도구 모음 설정…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>동작(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>도구 모음(&amp;T)</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>현재 도구 모음의 동작(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>모두 복원(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>적용(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>동작 필터</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>새 도구 모음</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>도구 모음 제거</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>도구 모음에서 제거</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>도구 모음에 추가</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>Text Position</source>
        <translation>텍스트 위치</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>아이콘 크기</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>아이콘만</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>텍스트만</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>아이콘 옆에 텍스트</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>아이콘 아래에 텍스트</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>스타일 따르기</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>아주 크게</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>도구 모음 위치 잠그기</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>구분선 제거(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>도구 모음에서 “%1” 제거(&amp;R)</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>“%1” 앞에 구분선 삽입(&amp;S)</translation>
    </message>
</context>
</TS>
