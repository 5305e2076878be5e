<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>自訂工具列</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>全部還原</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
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
        <translation>下移</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>目前工具列的動作</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; 分隔線 &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>自訂工具列</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>文字位置</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>圖示大小</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>僅圖示</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>僅文字</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>文字在圖示旁邊</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>文字在圖示下方</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>依照樣式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>特大</translation>
    </message>
    <message>
        <source>Configure Toolbars…</source>
        <translation>設定工具列…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>動作(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>工具列(&amp;T)</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>目前工具列的動作(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>全部還原(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>套用(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>篩選動作</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>新增工具列</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>移除工具列</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>從工具列移除</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>加入工具列</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>Text Position</source>
        <translation>文字位置</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>圖示大小</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>僅圖示</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>僅文字</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>文字在圖示旁邊</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>文字在圖示下方</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>依照樣式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>特大</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>鎖定工具列位置</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>移除分隔線(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>從工具列移除「%1」(&amp;R)</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>在「%1」前插入分隔線(&amp;S)</translation>
    </message>
</context>
</TS>
