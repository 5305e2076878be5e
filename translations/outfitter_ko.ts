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
    <message>
        <source>Rename Toolbar</source>
        <translation>도구 모음 이름 바꾸기</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>동작 이동</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>동작 추가</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>동작 제거</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>모양 바꾸기</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>도구 모음 초기화</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>“%1” 초기화(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>이름 바꾸기(&amp;N)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>제거(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>%1 다시 실행(&amp;O)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>아이콘 선택</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>필터(&amp;F):</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>파일에서…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>텍스트 변경(&amp;T)…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>아이콘 변경(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>텍스트 표시(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>텍스트와 아이콘 초기화(&amp;R)</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>텍스트 변경</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>텍스트(&amp;T):</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>아이콘 파일 선택</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>이미지 (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>가변 간격</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>도구 모음 설정(&amp;C)…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>작게（%1 px）</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>보통（%1 px）</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>크게（%1 px）</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>아주 크게（%1 px）</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>레이아웃 (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>레이아웃(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>다른 이름으로 레이아웃 저장(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>레이아웃 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>가져오기(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>내보내기(&amp;E)…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>레이아웃 저장</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>레이아웃 이름(&amp;N):</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>&quot;%1&quot; 레이아웃이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>레이아웃 삭제</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; 레이아웃을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>레이아웃 가져오기</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>&quot;%1&quot; 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>레이아웃 내보내기</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>레이아웃을 &quot;%1&quot;에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>이 도구 모음에는 도구 모음에 남아 있어야 하는 동작이 있습니다.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>이 동작은 도구 모음에 남아 있어야 합니다.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>텍스트 및 아이콘 변경</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>아이콘 변경</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>텍스트 표시</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>텍스트와 아이콘 초기화</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>레이아웃 불러오기</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>새 도구 모음에는 응용 프로그램의 주 창이 필요합니다.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>이 도구 모음은 잠겨 있습니다.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>아이콘만(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>텍스트만(&amp;T)</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>아이콘 옆에 텍스트(&amp;B)</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>아이콘 아래에 텍스트(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>스타일 따르기(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>기본값(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>작게（%1 px）(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>보통（%1 px）(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>크게（%1 px）(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>아주 크게（%1 px）(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>텍스트 위치(&amp;T)</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>아이콘 크기(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>도구 모음 위치 잠그기(&amp;L)</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>%1번째 줄: &apos;format&apos;은 &quot;%2&quot;여야 합니다</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>%1번째 줄: &apos;%2&apos;은(는) 정수여야 합니다</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>%1번째 줄: 버전 %2은(는) 지원되지 않습니다</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>%1번째 줄: &apos;%2&apos;은(는) 텍스트여야 합니다</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>%1번째 줄: &apos;%2&apos;은(는) true 또는 false여야 합니다</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>%1번째 줄: &apos;%2&apos;은(는) 목록이어야 합니다</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>%1번째 줄: 레이아웃에는 도구 모음이 최대 %2개까지 들어갑니다</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>%1번째 줄: &apos;%2&apos;의 각 항목은 객체여야 합니다</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>%1번째 줄: 도구 모음 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>%1번째 줄: 도구 모음 이름 &apos;%2&apos;이(가) 두 번 나옵니다</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>%1번째 줄: &apos;textPosition&apos;은 IconOnly, TextOnly, TextBesideIcon, TextUnderIcon, FollowStyle 중 하나여야 합니다</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>%1번째 줄: &apos;iconSize&apos;는 1에서 %2 사이의 정수이거나 null이어야 합니다</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>%1번째 줄: 레이아웃에는 항목이 모두 합쳐 최대 %2개까지 들어갑니다</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>%1번째 줄: &apos;%2&apos;의 각 항목은 이름이거나 null이어야 합니다</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>문서가 %1MiB보다 큽니다</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1번째 줄: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>%1번째 줄: 문서는 JSON 객체여야 합니다</translation>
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
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>%1번째 줄: &apos;%2&apos;이(가) 없습니다</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>도구 모음 사용자 지정이 꺼져 있습니다.</translation>
    </message>
</context>
</TS>
