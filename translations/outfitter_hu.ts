<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Eszköztárak testreszabása</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Műveletek</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Eszköztárak</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Összes visszaállítása</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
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
        <translation>Le</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Az aktuális eszköztár műveletei</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; E L V Á L A S Z T Ó &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Egyéni eszköztár</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Szöveg helyzete</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Ikonméret</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Csak ikonok</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Csak szöveg</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Szöveg az ikonok mellett</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Szöveg az ikonok alatt</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Stílus szerint</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>M&amp;űveletek</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Eszköztárak</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>A&amp;z aktuális eszköztár műveletei</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>&amp;Összes visszaállítása</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Alkalmaz</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Műveletek szűrése</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Új eszköztár</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Eszköztár eltávolítása</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mozgatás fel</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mozgatás le</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Eltávolítás az eszköztárról</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Hozzáadás az eszköztárhoz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Rename Toolbar</source>
        <translation>Eszköztár átnevezése</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Művelet áthelyezése</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Művelet hozzáadása</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Művelet eltávolítása</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Megjelenés módosítása</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Eszköztár visszaállítása</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>„%1” visszaáll&amp;ítása</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Át&amp;nevezés</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Eltávolítás</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Visszavonás: %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>Ú&amp;jra: %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Ikon kiválasztása</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Szűrő:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>Fájlból…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>&amp;Szöveg módosítása…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>&amp;Ikon módosítása…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>Szöveg &amp;megjelenítése</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>Szöveg és ikon &amp;visszaállítása</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Szöveg módosítása</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Szöveg:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Ikonfájl kiválasztása</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Képek (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Térköz</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Rugalmas térköz</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Eszköztárak beállítása…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Kicsi (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Közepes (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Nagy (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Óriási (%1 px)</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>Elrendezések (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>E&amp;lrendezések</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Elrendezés mentése másként…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>E&amp;lrendezés törlése</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importálás…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xportálás…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Elrendezés mentése</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Az elrendezés neve:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Már létezik &quot;%1&quot; nevű elrendezés. Lecseréli?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Elrendezés törlése</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Törli a(z) &quot;%1&quot; elrendezést?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Elrendezés importálása</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>A(z) &quot;%1&quot; fájl nem olvasható.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Elrendezés exportálása</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>Az elrendezés nem írható ide: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Ez az eszköztár olyan műveletet tartalmaz, amelynek eszköztáron kell maradnia.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Ennek a műveletnek eszköztáron kell maradnia.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Szöveg és ikon módosítása</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Ikon módosítása</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Szöveg megjelenítése</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Szöveg és ikon visszaállítása</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Elrendezés betöltése</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Az új eszköztárakhoz szükség van az alkalmazás főablakára.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Ez az eszköztár zárolva van.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Csak ikonok</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Csak &amp;szöveg</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Szöveg &amp;az ikonok mellett</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Szöveg az &amp;ikonok alatt</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>S&amp;tílus szerint</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Alapértelmezett</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>&amp;Kicsi (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>K&amp;özepes (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>&amp;Nagy (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>&amp;Óriási (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Szöveg helyzete</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Ikonméret</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>Eszköztárak &amp;helyzetének zárolása</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>%1. sor: a &apos;format&apos; értéke csak &quot;%2&quot; lehet</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>%1. sor: a(z) &apos;%2&apos; értékének egész számnak kell lennie</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>%1. sor: a(z) %2. verzió nem támogatott</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>%1. sor: a(z) &apos;%2&apos; értékének szövegnek kell lennie</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>%1. sor: a(z) &apos;%2&apos; értéke true vagy false lehet</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>%1. sor: a(z) &apos;%2&apos; értékének listának kell lennie</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>%1. sor: egy elrendezés legfeljebb %2 eszköztárat tartalmazhat</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>%1. sor: a(z) &apos;%2&apos; minden elemének objektumnak kell lennie</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>%1. sor: az eszköztár neve nem lehet üres</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>%1. sor: a(z) &apos;%2&apos; eszköztárnév kétszer szerepel</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>%1. sor: a &apos;textPosition&apos; értéke IconOnly, TextOnly, TextBesideIcon, TextUnderIcon vagy FollowStyle lehet</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>%1. sor: az &apos;iconSize&apos; értéke 1 és %2 közötti egész szám vagy null lehet</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>%1. sor: egy elrendezés összesen legfeljebb %2 elemet tartalmazhat</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>%1. sor: a(z) &apos;%2&apos; minden eleme név vagy null lehet</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>A dokumentum nagyobb %1 MiB-nál</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1. sor: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>%1. sor: a dokumentumnak JSON-objektumnak kell lennie</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>Elválasztó &amp;eltávolítása</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>„%1” &amp;eltávolítása az eszköztárról</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>Elválasztó &amp;beszúrása „%1” elé</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>%1. sor: hiányzik a(z) &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>Az eszköztárak testreszabása ki van kapcsolva.</translation>
    </message>
</context>
</TS>
