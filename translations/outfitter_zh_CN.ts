<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>自定义工具栏</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>全部还原</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>当前工具栏的动作</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; 分隔符 &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>自定义工具栏</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>文字位置</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>图标大小</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>仅图标</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>仅文字</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>文字在图标旁边</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>文字在图标下方</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>跟随样式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>配置工具栏…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>动作(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>当前工具栏的动作(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>全部还原(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>应用(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>筛选动作</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>新建工具栏</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>删除工具栏</translation>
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
        <translation>从工具栏移除</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>添加到工具栏</translation>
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
        <translation>图标大小</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>仅图标</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>仅文字</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>文字在图标旁边</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>文字在图标下方</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>跟随样式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>锁定工具栏位置</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>删除分隔符(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>从工具栏删除“%1”(&amp;R)</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>在“%1”前插入分隔符(&amp;S)</translation>
    </message>
</context>
</TS>
