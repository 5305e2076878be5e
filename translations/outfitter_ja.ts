<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>ツールバーのカスタマイズ</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>すべて元に戻す</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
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
        <translation>下へ</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>現在のツールバーのアクション</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; 区切り &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>カスタム ツールバー</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>テキストの位置</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>アイコンのサイズ</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>アイコンのみ</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>テキストのみ</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>アイコンの横にテキスト</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>アイコンの下にテキスト</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>スタイルに従う</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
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
        <translation>ツールバーを設定…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>アクション(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>現在のツールバーのアクション(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>すべて元に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>適用(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>アクションを絞り込む</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>新しいツールバー</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>ツールバーを削除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>ツールバーから削除</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>ツールバーに追加</translation>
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
        <translation>テキストの位置</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>アイコンのサイズ</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>アイコンのみ</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>テキストのみ</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>アイコンの横にテキスト</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>アイコンの下にテキスト</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>スタイルに従う</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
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
        <translation>ツールバーの位置を固定</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>区切りを削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>「%1」をツールバーから削除(&amp;R)</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>「%1」の前に区切りを挿入(&amp;S)</translation>
    </message>
</context>
</TS>
