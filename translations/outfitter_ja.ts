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
    <message>
        <source>Rename Toolbar</source>
        <translation>ツールバー名の変更</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>アクションの移動</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>アクションの追加</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>アクションの削除</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>外観の変更</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>ツールバーのリセット</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>「%1」をリセット(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>名前の変更(&amp;N)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>削除(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>元に戻す: %1(&amp;U)</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>やり直し: %1(&amp;O)</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>アイコンを選択</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>フィルター(&amp;F):</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>ファイルから…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>テキストを変更(&amp;T)…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>アイコンを変更(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>テキストを表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>テキストとアイコンをリセット(&amp;R)</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>テキストを変更</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>テキスト(&amp;T):</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>アイコンファイルを選択</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>画像 (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>可変スペース</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>ツールバーを設定(&amp;C)…</translation>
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
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>アイコンのみ(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>テキストのみ(&amp;T)</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>アイコンの横にテキスト(&amp;B)</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>アイコンの下にテキスト(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>スタイルに従う(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>既定(&amp;D)</translation>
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
        <translation>テキストの位置(&amp;T)</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>アイコンのサイズ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>ツールバーの位置を固定(&amp;L)</translation>
    </message>
</context>
</TS>
