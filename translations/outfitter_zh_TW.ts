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
</context>
</TS>
