<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Přizpůsobit panely nástrojů</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Panely nástrojů</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Obnovit vše</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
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
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Akce aktuálního panelu nástrojů</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; O D D Ě L O V A Č &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Vlastní panel nástrojů</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Umístění textu</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Velikost ikon</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Pouze ikony</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Pouze text</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Text vedle ikon</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Text pod ikonami</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Podle stylu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Malé</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velké</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Obrovské</translation>
    </message>
    <message>
        <source>Configure Toolbars…</source>
        <translation>Nastavit panely nástrojů…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Akce</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>Panely &amp;nástrojů</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>A&amp;kce aktuálního panelu nástrojů</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>Obnovit &amp;vše</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Použít</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Filtrovat akce</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Nový panel nástrojů</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Odstranit panel nástrojů</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Odebrat z panelu nástrojů</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Přidat na panel nástrojů</translation>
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
        <translation>Umístění textu</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Velikost ikon</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Pouze ikony</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Pouze text</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>Text vedle ikon</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>Text pod ikonami</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>Podle stylu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Malé</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velké</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Obrovské</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>Uzamknout umístění panelů nástrojů</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>&amp;Odebrat oddělovač</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>&amp;Odebrat „%1“ z panelu nástrojů</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>&amp;Vložit oddělovač před „%1“</translation>
    </message>
</context>
</TS>
