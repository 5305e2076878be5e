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
    <message>
        <source>Rename Toolbar</source>
        <translation>Přejmenovat panel nástrojů</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Přesunout akci</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Přidat akci</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Odebrat akci</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Změnit vzhled</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Obnovit panel nástrojů</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>&amp;Obnovit „%1“</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Přejmenovat</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>O&amp;debrat</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>Zpě&amp;t: %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Znovu: %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Vybrat ikonu</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtr:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>Ze souboru…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>Změnit &amp;text…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>Změnit &amp;ikonu…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>&amp;Zobrazit text</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>&amp;Obnovit text a ikonu</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Změnit text</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Vybrat soubor s ikonou</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Obrázky (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mezera</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Pružná mezera</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Nastavit panely nástrojů…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Malé (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Střední (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Velké (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Obrovské (%1 px)</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>Rozvržení (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>&amp;Rozvržení</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Uložit rozvržení jako…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>&amp;Smazat rozvržení</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importovat…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportovat…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Uložit rozvržení</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Název rozvržení:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Rozvržení s názvem &quot;%1&quot; už existuje. Nahradit je?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Smazat rozvržení</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Smazat rozvržení &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Importovat rozvržení</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Soubor &quot;%1&quot; nelze přečíst.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Exportovat rozvržení</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>Rozvržení nelze zapsat do &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Tento panel obsahuje akci, která musí zůstat na panelu nástrojů.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Tato akce musí zůstat na panelu nástrojů.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Změnit text a ikonu</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Změnit ikonu</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Zobrazit text</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Obnovit text a ikonu</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Načíst rozvržení</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Nové panely nástrojů vyžadují hlavní okno aplikace.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Tento panel nástrojů je uzamčen.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Pouze ikony</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Pouze &amp;text</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Text &amp;vedle ikon</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Text pod &amp;ikonami</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>Podle &amp;stylu</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Výchozí</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>&amp;Malé (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>&amp;Střední (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>V&amp;elké (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>&amp;Obrovské (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Umístění textu</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Velikost ikon</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>Uzamknout umístění &amp;panelů nástrojů</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Řádek %1: &apos;format&apos; musí být &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Řádek %1: &apos;%2&apos; musí být celé číslo</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Řádek %1: verze %2 není podporována</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Řádek %1: &apos;%2&apos; musí být text</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Řádek %1: &apos;%2&apos; musí být true nebo false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Řádek %1: &apos;%2&apos; musí být seznam</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Řádek %1: rozvržení obsahuje nejvýše %2 panelů nástrojů</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Řádek %1: každá položka &apos;%2&apos; musí být objekt</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Řádek %1: název panelu nástrojů nesmí být prázdný</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Řádek %1: název panelu nástrojů &apos;%2&apos; se vyskytuje dvakrát</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Řádek %1: &apos;textPosition&apos; musí být IconOnly, TextOnly, TextBesideIcon, TextUnderIcon nebo FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Řádek %1: &apos;iconSize&apos; musí být celé číslo od 1 do %2 nebo null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Řádek %1: rozvržení obsahuje celkem nejvýše %2 položek</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Řádek %1: každá položka &apos;%2&apos; musí být název nebo null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>Dokument je větší než %1 MiB</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Řádek %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Řádek %1: dokument musí být objekt JSON</translation>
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
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Řádek %1: chybí &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>Přizpůsobení panelů nástrojů bylo vypnuto.</translation>
    </message>
</context>
</TS>
