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
    <message>
        <source>Rename Toolbar</source>
        <translation>Byt namn på verktygsfält</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Flytta åtgärd</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Lägg till åtgärd</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Ta bort åtgärd</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Ändra utseende</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Återställ verktygsfält</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>Åt&amp;erställ ”%1”</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Byt namn</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ångra %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Gör om %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Välj ikon</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>Från fil…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>Ändra &amp;text…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>Ändra &amp;ikon…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>&amp;Visa text</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>&amp;Återställ text och ikon</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Ändra text</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Välj ikonfil</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Bilder (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellanrum</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Flexibelt mellanrum</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Ställ in verktygsfält…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Små (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Medel (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Stora (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Enorma (%1 px)</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>Layouter (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>&amp;Layouter</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Spara layout som…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>&amp;Ta bort layout</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importera…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportera…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Spara layout</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Layoutens namn:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Det finns redan en layout med namnet &quot;%1&quot;. Ersätta den?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Ta bort layout</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Ta bort layouten &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Importera layout</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Filen &quot;%1&quot; kan inte läsas.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Exportera layout</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>Layouten kan inte skrivas till &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Det här verktygsfältet har en åtgärd som måste finnas kvar i ett verktygsfält.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Den här åtgärden måste finnas kvar i ett verktygsfält.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Ändra text och ikon</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Ändra ikon</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Visa text</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Återställ text och ikon</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Läs in layout</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Nya verktygsfält kräver programmets huvudfönster.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Det här verktygsfältet är låst.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Endast ikoner</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Endast &amp;text</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Text &amp;bredvid ikoner</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Text &amp;under ikoner</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>&amp;Följ stilen</translation>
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
        <translation>M&amp;edel (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>S&amp;tora (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>E&amp;norma (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Textplacering</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Ikonstorlek</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>&amp;Lås verktygsfältens placering</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Rad %1: &apos;format&apos; måste vara &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Rad %1: &apos;%2&apos; måste vara ett heltal</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Rad %1: version %2 stöds inte</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Rad %1: &apos;%2&apos; måste vara text</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Rad %1: &apos;%2&apos; måste vara true eller false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Rad %1: &apos;%2&apos; måste vara en lista</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Rad %1: en layout rymmer högst %2 verktygsfält</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Rad %1: varje post i &apos;%2&apos; måste vara ett objekt</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Rad %1: ett verktygsfälts namn får inte vara tomt</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Rad %1: verktygsfältsnamnet &apos;%2&apos; förekommer två gånger</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Rad %1: &apos;textPosition&apos; måste vara IconOnly, TextOnly, TextBesideIcon, TextUnderIcon eller FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Rad %1: &apos;iconSize&apos; måste vara ett heltal från 1 till %2, eller null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Rad %1: en layout rymmer högst %2 poster totalt</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Rad %1: varje post i &apos;%2&apos; måste vara ett namn eller null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>Dokumentet är större än %1 MiB</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Rad %1: dokumentet måste vara ett JSON-objekt</translation>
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
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Rad %1: &apos;%2&apos; saknas</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>Anpassning av verktygsfälten har stängts av.</translation>
    </message>
</context>
</TS>
