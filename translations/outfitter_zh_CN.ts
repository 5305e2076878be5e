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
    <message>
        <source>Rename Toolbar</source>
        <translation>重命名工具栏</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>移动操作</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>添加操作</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>移除操作</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>更改外观</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>重置工具栏</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>重置“%1”(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>重命名(&amp;N)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>删除(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销 %1(&amp;U)</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>重做 %1(&amp;O)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>筛选(&amp;F):</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>从文件…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>更改文本(&amp;T)…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>更改图标(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>显示文本(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>重置文本和图标(&amp;R)</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>更改文本</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>文本(&amp;T):</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>选择图标文件</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>图像 (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>弹性间隔</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>配置工具栏(&amp;C)…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>小（%1 px）</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>中（%1 px）</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>大（%1 px）</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>特大（%1 px）</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>布局 (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>布局(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>布局另存为(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>删除布局(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>导入(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>导出(&amp;E)…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>保存布局</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>布局名称(&amp;N)：</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>名为 &quot;%1&quot; 的布局已存在。要替换吗？</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>删除布局</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>要删除布局 &quot;%1&quot; 吗？</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>导入布局</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>无法读取文件 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>导出布局</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>无法将布局写入 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>此工具栏包含必须保留在工具栏上的操作。</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>此操作必须保留在工具栏上。</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>更改文本和图标</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>更改图标</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>显示文本</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>重置文本和图标</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>加载布局</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>新建工具栏需要应用程序的主窗口。</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>此工具栏已锁定。</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>仅图标(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>仅文字(&amp;T)</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>文字在图标旁边(&amp;B)</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>文字在图标下方(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>跟随样式(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>小（%1 px）(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>中（%1 px）(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>大（%1 px）(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>特大（%1 px）(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>文字位置(&amp;T)</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>图标大小(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>锁定工具栏位置(&amp;L)</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>第 %1 行：&apos;format&apos; 必须为 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>第 %1 行：&apos;%2&apos; 必须为整数</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>第 %1 行：不支持版本 %2</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>第 %1 行：&apos;%2&apos; 必须为文本</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>第 %1 行：&apos;%2&apos; 必须为 true 或 false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>第 %1 行：&apos;%2&apos; 必须为列表</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>第 %1 行：一个布局最多包含 %2 个工具栏</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>第 %1 行：&apos;%2&apos; 的每一项都必须为对象</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>第 %1 行：工具栏名称不能为空</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>第 %1 行：工具栏名称 &apos;%2&apos; 出现了两次</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>第 %1 行：&apos;textPosition&apos; 必须为 IconOnly、TextOnly、TextBesideIcon、TextUnderIcon 或 FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>第 %1 行：&apos;iconSize&apos; 必须为 1 到 %2 之间的整数或 null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>第 %1 行：一个布局总共最多包含 %2 项</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>第 %1 行：&apos;%2&apos; 的每一项都必须为名称或 null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>文档大于 %1 MiB</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>第 %1 行：文档必须为 JSON 对象</translation>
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
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>第 %1 行：缺少 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>已关闭工具栏自定义。</translation>
    </message>
</context>
</TS>
