<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Personalizza le barre degli strumenti</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barre degli strumenti</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Sposta su</translation>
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
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Azioni della barra degli strumenti corrente</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; S E P A R A T O R E &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Barra degli strumenti personalizzata</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Posizione del testo</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Dimensione delle icone</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Solo icone</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Solo testo</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Testo accanto alle icone</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Testo sotto le icone</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Segui lo stile</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorme</translation>
    </message>
    <message>
        <source>Configure Toolbars…</source>
        <translation>Configura barre degli strumenti…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;zioni</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barre degli strumenti</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>Azioni &amp;della barra degli strumenti corrente</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>&amp;Ripristina tutto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Filtra azioni</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Nuova barra degli strumenti</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Rimuovi barra degli strumenti</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Rimuovi dalla barra degli strumenti</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Aggiungi alla barra degli strumenti</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>Layout (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Salva layout come…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>&amp;Elimina layout</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importa…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>Es&amp;porta…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Salva layout</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Nome del layout:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Esiste già un layout chiamato &quot;%1&quot;. Sostituirlo?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Elimina layout</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Eliminare il layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Importa layout</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Esporta layout</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>Impossibile scrivere il layout in &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>Text Position</source>
        <translation>Posizione del testo</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Dimensione delle icone</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Solo icone</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Solo testo</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>Testo accanto alle icone</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>Testo sotto le icone</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>Segui lo stile</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorme</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>Blocca la posizione delle barre degli strumenti</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Riga %1: &apos;format&apos; deve essere &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Riga %1: &apos;%2&apos; deve essere un numero intero</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Riga %1: la versione %2 non è supportata</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Riga %1: &apos;%2&apos; deve essere un testo</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Riga %1: &apos;%2&apos; deve essere true o false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Riga %1: &apos;%2&apos; deve essere un elenco</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Riga %1: un layout contiene al massimo %2 barre degli strumenti</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Riga %1: ogni voce di &apos;%2&apos; deve essere un oggetto</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Riga %1: il nome di una barra degli strumenti non può essere vuoto</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Riga %1: il nome di barra degli strumenti &apos;%2&apos; compare due volte</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Riga %1: &apos;textPosition&apos; deve essere IconOnly, TextOnly, TextBesideIcon, TextUnderIcon o FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Riga %1: &apos;iconSize&apos; deve essere un numero intero da 1 a %2, oppure null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Riga %1: un layout contiene al massimo %2 voci in tutto</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Riga %1: ogni voce di &apos;%2&apos; deve essere un nome o null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>Il documento supera %1 MiB</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Riga %1: il documento deve essere un oggetto JSON</translation>
    </message>
</context>
</TS>
