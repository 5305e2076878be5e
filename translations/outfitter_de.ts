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
</context>
</TS>
