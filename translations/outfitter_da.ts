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
    <message>
        <source>Rename Toolbar</source>
        <translation>Omdøb værktøjslinje</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Flyt handling</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Tilføj handling</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Fjern handling</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Skift udseende</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Nulstil værktøjslinje</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>&amp;Nulstil “%1”</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Omdøb</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Fje&amp;rn</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Fortryd %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Gentag %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Vælg ikon</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>Fra fil…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>Skift &amp;tekst…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>Skift &amp;ikon…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>&amp;Vis tekst</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>&amp;Nulstil tekst og ikon</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Skift tekst</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Tekst:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Vælg ikonfil</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Billeder (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellemrum</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Fleksibelt mellemrum</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Indstil værktøjslinjer…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Små (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Mellem (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Store (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Enorme (%1 px)</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>Layouts (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>&amp;Layouts</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Gem layout som…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>&amp;Slet layout</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importér…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Eksportér…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Gem layout</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Layoutets navn:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Der findes allerede et layout med navnet &quot;%1&quot;. Erstat det?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Slet layout</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Slet layoutet &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Importér layout</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Filen &quot;%1&quot; kan ikke læses.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Eksportér layout</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>Layoutet kan ikke skrives til &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Denne værktøjslinje indeholder en handling, der skal blive på en værktøjslinje.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Denne handling skal blive på en værktøjslinje.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Skift tekst og ikon</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Skift ikon</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Vis tekst</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Nulstil tekst og ikon</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Indlæs layout</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Nye værktøjslinjer kræver programmets hovedvindue.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Denne værktøjslinje er låst.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Kun ikoner</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Kun &amp;tekst</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Tekst &amp;ved siden af ikoner</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Tekst &amp;under ikoner</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>&amp;Følg stilen</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>S&amp;må (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>M&amp;ellem (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>S&amp;tore (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>E&amp;norme (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Tekstplacering</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>I&amp;konstørrelse</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>&amp;Lås værktøjslinjernes placering</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Linje %1: &apos;format&apos; skal være &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Linje %1: &apos;%2&apos; skal være et heltal</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Linje %1: version %2 understøttes ikke</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Linje %1: &apos;%2&apos; skal være tekst</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Linje %1: &apos;%2&apos; skal være true eller false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Linje %1: &apos;%2&apos; skal være en liste</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Linje %1: et layout rummer højst %2 værktøjslinjer</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Linje %1: hvert element i &apos;%2&apos; skal være et objekt</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Linje %1: en værktøjslinjes navn må ikke være tomt</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Linje %1: værktøjslinjenavnet &apos;%2&apos; forekommer to gange</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Linje %1: &apos;textPosition&apos; skal være IconOnly, TextOnly, TextBesideIcon, TextUnderIcon eller FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Linje %1: &apos;iconSize&apos; skal være et heltal fra 1 til %2 eller null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Linje %1: et layout rummer højst %2 elementer i alt</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Linje %1: hvert element i &apos;%2&apos; skal være et navn eller null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>Dokumentet er større end %1 MiB</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linje %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Linje %1: dokumentet skal være et JSON-objekt</translation>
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
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Linje %1: &apos;%2&apos; mangler</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>Tilpasning af værktøjslinjerne er slået fra.</translation>
    </message>
</context>
</TS>
