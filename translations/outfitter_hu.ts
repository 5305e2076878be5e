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
        <source>Small</source>
        <translation>Kicsi</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Nagy</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Óriási</translation>
    </message>
    <message>
        <source>Configure Toolbars…</source>
        <translation>Eszköztárak beállítása…</translation>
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
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>Text Position</source>
        <translation>Szöveg helyzete</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Ikonméret</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Csak ikonok</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Csak szöveg</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>Szöveg az ikonok mellett</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>Szöveg az ikonok alatt</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>Stílus szerint</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Kicsi</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Nagy</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Óriási</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>Eszköztárak helyzetének zárolása</translation>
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
</context>
</TS>
