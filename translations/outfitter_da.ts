<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Tilpas værktøjslinjer</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Værktøjslinjer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Gendan alle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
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
        <translation>Handlinger på den aktuelle værktøjslinje</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; S K I L L E L I N J E &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Tilpasset værktøjslinje</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Tekstplacering</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Ikonstørrelse</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Kun ikoner</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Kun tekst</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Tekst ved siden af ikoner</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Tekst under ikoner</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Følg stilen</translation>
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
        <translation>Mellem</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorme</translation>
    </message>
    <message>
        <source>Configure Toolbars…</source>
        <translation>Indstil værktøjslinjer…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Handlinger</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Værktøjslinjer</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>Handlinger &amp;på den aktuelle værktøjslinje</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>&amp;Gendan alle</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>A&amp;nvend</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Filtrér handlinger</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Ny værktøjslinje</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Fjern værktøjslinje</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Fjern fra værktøjslinje</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Føj til værktøjslinje</translation>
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
        <translation>Tekstplacering</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Ikonstørrelse</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Kun ikoner</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Kun tekst</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>Tekst ved siden af ikoner</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>Tekst under ikoner</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>Følg stilen</translation>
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
        <translation>Mellem</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorme</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>Lås værktøjslinjernes placering</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>&amp;Fjern skillelinje</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>&amp;Fjern “%1” fra værktøjslinjen</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>&amp;Indsæt skillelinje før “%1”</translation>
    </message>
</context>
</TS>
