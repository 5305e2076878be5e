<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Tilpass verktøylinjer</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Verktøylinjer</translation>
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
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Gjenopprett alle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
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
        <translation>Handlinger på gjeldende verktøylinje</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; S K I L L E L I N J E &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Egendefinert verktøylinje</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Tekstplassering</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Ikonstørrelse</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Bare ikoner</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Bare tekst</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Tekst ved siden av ikoner</translation>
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
        <translation>&amp;Verktøylinjer</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>Handlinger &amp;på gjeldende verktøylinje</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>&amp;Gjenopprett alle</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Bruk</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Filtrer handlinger</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Ny verktøylinje</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Fjern verktøylinje</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Fjern fra verktøylinje</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Legg til på verktøylinje</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Rename Toolbar</source>
        <translation>Gi nytt navn til verktøylinje</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Flytt handling</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Legg til handling</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Fjern handling</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Endre utseende</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Tilbakestill verktøylinje</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>&amp;Tilbakestill «%1»</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Gi nytt &amp;navn</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Angre %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Gjør om %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Velg ikon</translation>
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
        <translation>Endre &amp;tekst…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>Endre &amp;ikon…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>&amp;Vis tekst</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>Til&amp;bakestill tekst og ikon</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Endre tekst</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Tekst:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Velg ikonfil</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Bilder (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellomrom</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Fleksibelt mellomrom</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Sett opp verktøylinjer…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Små (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Middels (%1 px)</translation>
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
        <translation>Oppsett (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>Opp&amp;sett</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Lagre oppsett som…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>&amp;Slett oppsett</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Eksporter…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Lagre oppsett</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Navn på oppsettet:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Et oppsett med navnet &quot;%1&quot; finnes allerede. Erstatte det?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Slett oppsett</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Slette oppsettet &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Importer oppsett</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Filen &quot;%1&quot; kan ikke leses.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Eksporter oppsett</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>Oppsettet kan ikke skrives til &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Denne verktøylinjen har en handling som må bli på en verktøylinje.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Denne handlingen må bli på en verktøylinje.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Endre tekst og ikon</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Endre ikon</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Vis tekst</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Tilbakestill tekst og ikon</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Last inn oppsett</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Nye verktøylinjer krever programmets hovedvindu.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Denne verktøylinjen er låst.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Bare ikoner</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Bare &amp;tekst</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Tekst &amp;ved siden av ikoner</translation>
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
        <translation>M&amp;iddels (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>S&amp;tore (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>&amp;Enorme (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Tekstplassering</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Ikonstørrelse</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>&amp;Lås plasseringen av verktøylinjene</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Linje %1: &apos;format&apos; må være &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Linje %1: &apos;%2&apos; må være et heltall</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Linje %1: versjon %2 støttes ikke</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Linje %1: &apos;%2&apos; må være tekst</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Linje %1: &apos;%2&apos; må være true eller false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Linje %1: &apos;%2&apos; må være en liste</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Linje %1: et oppsett rommer høyst %2 verktøylinjer</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Linje %1: hvert element i &apos;%2&apos; må være et objekt</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Linje %1: navnet på en verktøylinje kan ikke være tomt</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Linje %1: verktøylinjenavnet &apos;%2&apos; forekommer to ganger</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Linje %1: &apos;textPosition&apos; må være IconOnly, TextOnly, TextBesideIcon, TextUnderIcon eller FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Linje %1: &apos;iconSize&apos; må være et heltall fra 1 til %2, eller null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Linje %1: et oppsett rommer høyst %2 elementer i alt</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Linje %1: hvert element i &apos;%2&apos; må være et navn eller null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>Dokumentet er større enn %1 MiB</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linje %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Linje %1: dokumentet må være et JSON-objekt</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>&amp;Fjern skillelinje</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>&amp;Fjern «%1» fra verktøylinjen</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>Sett &amp;inn skillelinje før «%1»</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Linje %1: &apos;%2&apos; mangler</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>Tilpassing av verktøylinjene er slått av.</translation>
    </message>
</context>
</TS>
