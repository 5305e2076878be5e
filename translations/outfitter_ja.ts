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
    <message>
        <source>Layouts (*.json)</source>
        <translation>レイアウト (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>レイアウト(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>名前を付けてレイアウトを保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>レイアウトを削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>インポート(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>エクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>レイアウトの保存</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>レイアウトの名前(&amp;N):</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>&quot;%1&quot; という名前のレイアウトは既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>レイアウトの削除</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>レイアウト &quot;%1&quot; を削除しますか?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>レイアウトのインポート</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>ファイル &quot;%1&quot; を読み込めません。</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>レイアウトのエクスポート</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>レイアウトを &quot;%1&quot; に書き込めません。</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>このツールバーには、ツールバーに残す必要のあるアクションがあります。</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>このアクションはツールバーに残す必要があります。</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>テキストとアイコンを変更</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>アイコンを変更</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>テキストを表示</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>テキストとアイコンをリセット</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>レイアウトを読み込む</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>新しいツールバーにはアプリケーションのメインウィンドウが必要です。</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>このツールバーはロックされています。</translation>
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
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>%1 行目: &apos;format&apos; は &quot;%2&quot; でなければなりません</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>%1 行目: &apos;%2&apos; は整数でなければなりません</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>%1 行目: バージョン %2 はサポートされていません</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>%1 行目: &apos;%2&apos; はテキストでなければなりません</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>%1 行目: &apos;%2&apos; は true または false でなければなりません</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>%1 行目: &apos;%2&apos; はリストでなければなりません</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>%1 行目: レイアウトに含められるツールバーは最大 %2 個です</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>%1 行目: &apos;%2&apos; の各項目はオブジェクトでなければなりません</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>%1 行目: ツールバー名を空にすることはできません</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>%1 行目: ツールバー名 &apos;%2&apos; が重複しています</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>%1 行目: &apos;textPosition&apos; は IconOnly、TextOnly、TextBesideIcon、TextUnderIcon、FollowStyle のいずれかでなければなりません</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>%1 行目: &apos;iconSize&apos; は 1 から %2 までの整数か null でなければなりません</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>%1 行目: レイアウトに含められる項目は合計で最大 %2 個です</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>%1 行目: &apos;%2&apos; の各項目は名前か null でなければなりません</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>ドキュメントが %1 MiB を超えています</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>%1 行目: ドキュメントは JSON オブジェクトでなければなりません</translation>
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
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>%1 行目: &apos;%2&apos; がありません</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>ツールバーのカスタマイズは無効にされています。</translation>
    </message>
</context>
</TS>
