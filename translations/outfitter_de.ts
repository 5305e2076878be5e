<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Werkzeugleisten anpassen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Werkzeugleisten</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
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
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Aktionen der aktuellen Werkzeugleiste</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; T R E N N E R &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Benutzerdefinierte Werkzeugleiste</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Textposition</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Symbolgröße</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Nur Symbole</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Text neben Symbolen</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Text unter Symbolen</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Dem Stil folgen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;ktionen</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Werkzeugleisten</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>Aktionen &amp;der aktuellen Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>Alle &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>A&amp;nwenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Aktionen filtern</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Neue Werkzeugleiste</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Werkzeugleiste entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Aus Werkzeugleiste entfernen</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Zur Werkzeugleiste hinzufügen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Rename Toolbar</source>
        <translation>Symbolleiste umbenennen</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Aktion verschieben</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Aktion entfernen</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Aussehen ändern</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Symbolleiste zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>„%1“ &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>U&amp;mbenennen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>Aus Datei…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>&amp;Text ändern…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>&amp;Symbol ändern…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>Text &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>Text und Symbol &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Text ändern</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Symboldatei wählen</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Bilder (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Flexibler Abstand</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Werkzeugleisten einrichten…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Klein (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Mittel (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Groß (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Riesig (%1 px)</translation>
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
        <translation>&amp;Layout speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>L&amp;ayout löschen</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Layout speichern</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Name des Layouts:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Ein Layout namens &quot;%1&quot; gibt es bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Layout löschen</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Das Layout &quot;%1&quot; löschen?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Layout importieren</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Layout exportieren</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>Das Layout kann nicht nach &quot;%1&quot; geschrieben werden.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Diese Werkzeugleiste enthält eine Aktion, die auf einer Werkzeugleiste bleiben muss.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Diese Aktion muss auf einer Werkzeugleiste bleiben.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Text und Symbol ändern</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Symbol ändern</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Text und Symbol zurücksetzen</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Layout laden</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Neue Werkzeugleisten brauchen das Hauptfenster der Anwendung.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Diese Werkzeugleiste ist gesperrt.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Nur Symbole</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Nur &amp;Text</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Text neben &amp;Symbolen</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Text &amp;unter Symbolen</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>&amp;Dem Stil folgen</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>&amp;Klein (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>&amp;Mittel (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>&amp;Groß (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>&amp;Riesig (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Textposition</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Symbolgröße</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>W&amp;erkzeugleistenpositionen sperren</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Zeile %1: &apos;format&apos; muss &quot;%2&quot; sein</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Zeile %1: &apos;%2&apos; muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Zeile %1: Version %2 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Zeile %1: &apos;%2&apos; muss Text sein</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Zeile %1: &apos;%2&apos; muss true oder false sein</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Zeile %1: &apos;%2&apos; muss eine Liste sein</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Zeile %1: Ein Layout enthält höchstens %2 Werkzeugleisten</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Zeile %1: Jeder Eintrag von &apos;%2&apos; muss ein Objekt sein</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Zeile %1: Ein Werkzeugleistenname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Zeile %1: Der Werkzeugleistenname &apos;%2&apos; kommt doppelt vor</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Zeile %1: &apos;textPosition&apos; muss IconOnly, TextOnly, TextBesideIcon, TextUnderIcon oder FollowStyle sein</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Zeile %1: &apos;iconSize&apos; muss eine ganze Zahl von 1 bis %2 oder null sein</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Zeile %1: Ein Layout enthält insgesamt höchstens %2 Einträge</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Zeile %1: Jeder Eintrag von &apos;%2&apos; muss ein Name oder null sein</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>Das Dokument ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Zeile %1: Das Dokument muss ein JSON-Objekt sein</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>Trenner &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>„%1“ aus der Werkzeugleiste &amp;entfernen</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>&amp;Trenner vor „%1“ einfügen</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Zeile %1: &apos;%2&apos; fehlt</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>Das Anpassen der Werkzeugleisten wurde abgeschaltet.</translation>
    </message>
</context>
</TS>
