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
    <message>
        <source>Rename Toolbar</source>
        <translation>重新命名工具列</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>移動動作</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>新增動作</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>移除動作</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>變更外觀</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>重設工具列</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>重設「%1」(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>重新命名(&amp;N)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>移除(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>復原 %1(&amp;U)</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>重做 %1(&amp;O)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>選擇圖示</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>篩選(&amp;F):</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>從檔案…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>變更文字(&amp;T)…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>變更圖示(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>顯示文字(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>重設文字與圖示(&amp;R)</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>變更文字</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>文字(&amp;T):</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>選擇圖示檔案</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>影像 (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>彈性間隔</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>設定工具列(&amp;C)…</translation>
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
        <translation>版面配置 (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>版面配置(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>另存版面配置(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>刪除版面配置(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>匯入(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>匯出(&amp;E)…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>儲存版面配置</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>版面配置名稱(&amp;N)：</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>已有名為 &quot;%1&quot; 的版面配置。要取代嗎？</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>刪除版面配置</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>要刪除版面配置 &quot;%1&quot; 嗎？</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>匯入版面配置</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>無法讀取檔案 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>匯出版面配置</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>無法將版面配置寫入 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>此工具列包含必須保留在工具列上的動作。</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>此動作必須保留在工具列上。</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>變更文字和圖示</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>變更圖示</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>顯示文字</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>重設文字與圖示</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>載入版面配置</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>新增工具列需要應用程式的主視窗。</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>此工具列已鎖定。</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>僅圖示(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>僅文字(&amp;T)</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>文字在圖示旁邊(&amp;B)</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>文字在圖示下方(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>依照樣式(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>預設(&amp;D)</translation>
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
        <translation>圖示大小(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>鎖定工具列位置(&amp;L)</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>第 %1 行：&apos;format&apos; 必須為 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>第 %1 行：&apos;%2&apos; 必須為整數</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>第 %1 行：不支援版本 %2</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>第 %1 行：&apos;%2&apos; 必須為文字</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>第 %1 行：&apos;%2&apos; 必須為 true 或 false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>第 %1 行：&apos;%2&apos; 必須為清單</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>第 %1 行：一個版面配置最多包含 %2 個工具列</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>第 %1 行：&apos;%2&apos; 的每一項都必須為物件</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>第 %1 行：工具列名稱不可為空</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>第 %1 行：工具列名稱 &apos;%2&apos; 出現了兩次</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>第 %1 行：&apos;textPosition&apos; 必須為 IconOnly、TextOnly、TextBesideIcon、TextUnderIcon 或 FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>第 %1 行：&apos;iconSize&apos; 必須為 1 到 %2 之間的整數或 null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>第 %1 行：一個版面配置總共最多包含 %2 項</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>第 %1 行：&apos;%2&apos; 的每一項都必須為名稱或 null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>文件大於 %1 MiB</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>第 %1 行：文件必須為 JSON 物件</translation>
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
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>第 %1 行：缺少 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>已關閉工具列自訂。</translation>
    </message>
</context>
</TS>
