<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Anpassa verktygsfält</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nytt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Återställ alla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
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
        <translation>Ned</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Åtgärder i aktuellt verktygsfält</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; A V G R Ä N S A R E &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Anpassat verktygsfält</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Textplacering</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Ikonstorlek</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Endast ikoner</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Endast text</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Text bredvid ikoner</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Text under ikoner</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Följ stilen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Små</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stora</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorma</translation>
    </message>
    <message>
        <source>Configure Toolbars…</source>
        <translation>Ställ in verktygsfält…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>Å&amp;tgärder</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>V&amp;erktygsfält</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>Åtgärder &amp;i aktuellt verktygsfält</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>&amp;Återställ alla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Verkställ</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Filtrera åtgärder</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Nytt verktygsfält</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Ta bort verktygsfält</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Ta bort från verktygsfält</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Lägg till i verktygsfält</translation>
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
        <translation>Textplacering</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Ikonstorlek</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Endast ikoner</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Endast text</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>Text bredvid ikoner</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>Text under ikoner</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>Följ stilen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Små</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stora</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorma</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>Lås verktygsfältens placering</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>&amp;Ta bort avgränsare</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>&amp;Ta bort ”%1” från verktygsfältet</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>&amp;Infoga avgränsare före ”%1”</translation>
    </message>
</context>
</TS>
