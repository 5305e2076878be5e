<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Werkbalken aanpassen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Werkbalken</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Alles herstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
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
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Acties van de huidige werkbalk</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; S C H E I D I N G S L I J N &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Aangepaste werkbalk</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Tekstpositie</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Pictogramgrootte</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Alleen pictogrammen</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Alleen tekst</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Tekst naast pictogrammen</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Tekst onder pictogrammen</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Stijl volgen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;cties</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Werkbalken</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>Acties &amp;van de huidige werkbalk</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>Alles &amp;herstellen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Acties filteren</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Nieuwe werkbalk</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Werkbalk verwijderen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Uit werkbalk verwijderen</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Aan werkbalk toevoegen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Rename Toolbar</source>
        <translation>Werkbalk hernoemen</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Actie verplaatsen</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Actie toevoegen</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Actie verwijderen</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Uiterlijk wijzigen</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Werkbalk herstellen</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>„%1” &amp;herstellen</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Naam wijzigen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>Opnieu&amp;w: %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Pictogram kiezen</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>Uit bestand…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>&amp;Tekst wijzigen…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>&amp;Pictogram wijzigen…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>Tekst t&amp;onen</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>Tekst en pictogram &amp;herstellen</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Tekst wijzigen</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Tekst:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Pictogrambestand kiezen</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Afbeeldingen (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Ruimte</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Flexibele ruimte</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Werkbalken instellen…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Klein (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Middel (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Groot (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Enorm (%1 px)</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Alleen pictogrammen</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Alleen &amp;tekst</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Tekst &amp;naast pictogrammen</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Tekst &amp;onder pictogrammen</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>&amp;Stijl volgen</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standaard</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>&amp;Klein (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>&amp;Middel (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>&amp;Groot (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>&amp;Enorm (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Tekstpositie</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Pictogramgrootte</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>Werkbalkposities &amp;vergrendelen</translation>
    </message>
</context>
</TS>
