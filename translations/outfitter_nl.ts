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
    <message>
        <source>Layouts (*.json)</source>
        <translation>Indelingen (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>&amp;Indelingen</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Indeling opslaan als…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>I&amp;ndeling verwijderen</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>I&amp;mporteren…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporteren…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Indeling opslaan</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Naam van de indeling:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Er bestaat al een indeling met de naam &quot;%1&quot;. Vervangen?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Indeling verwijderen</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>De indeling &quot;%1&quot; verwijderen?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Indeling importeren</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Indeling exporteren</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>De indeling kan niet naar &quot;%1&quot; worden geschreven.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Deze werkbalk bevat een actie die op een werkbalk moet blijven.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Deze actie moet op een werkbalk blijven.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Tekst en pictogram wijzigen</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Pictogram wijzigen</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Tekst tonen</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Tekst en pictogram herstellen</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Indeling laden</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Nieuwe werkbalken hebben het hoofdvenster van de toepassing nodig.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Deze werkbalk is vergrendeld.</translation>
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
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Regel %1: &apos;format&apos; moet &quot;%2&quot; zijn</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Regel %1: &apos;%2&apos; moet een geheel getal zijn</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Regel %1: versie %2 wordt niet ondersteund</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Regel %1: &apos;%2&apos; moet tekst zijn</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Regel %1: &apos;%2&apos; moet true of false zijn</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Regel %1: &apos;%2&apos; moet een lijst zijn</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Regel %1: een indeling bevat hoogstens %2 werkbalken</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Regel %1: elk item van &apos;%2&apos; moet een object zijn</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Regel %1: de naam van een werkbalk mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Regel %1: de werkbalknaam &apos;%2&apos; komt twee keer voor</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Regel %1: &apos;textPosition&apos; moet IconOnly, TextOnly, TextBesideIcon, TextUnderIcon of FollowStyle zijn</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Regel %1: &apos;iconSize&apos; moet een geheel getal van 1 tot %2 of null zijn</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Regel %1: een indeling bevat in totaal hoogstens %2 items</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Regel %1: elk item van &apos;%2&apos; moet een naam of null zijn</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>Het document is groter dan %1 MiB</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Regel %1: het document moet een JSON-object zijn</translation>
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
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Regel %1: &apos;%2&apos; ontbreekt</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>Het aanpassen van de werkbalken is uitgeschakeld.</translation>
    </message>
</context>
</TS>
