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
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorm</translation>
    </message>
    <message>
        <source>Configure Toolbars…</source>
        <translation>Werkbalken instellen…</translation>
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
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>Text Position</source>
        <translation>Tekstpositie</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Pictogramgrootte</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Alleen pictogrammen</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Alleen tekst</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>Tekst naast pictogrammen</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>Tekst onder pictogrammen</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>Stijl volgen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorm</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>Werkbalkposities vergrendelen</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>Scheidingslijn &amp;verwijderen</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>‘%1’ uit werkbalk &amp;verwijderen</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>Scheidingslijn &amp;invoegen vóór ‘%1’</translation>
    </message>
</context>
</TS>
