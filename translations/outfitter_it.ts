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
        <source>Rename Toolbar</source>
        <translation>Rinomina barra degli strumenti</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Sposta azione</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Aggiungi azione</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Rimuovi azione</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Cambia aspetto</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Ripristina barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>&amp;Ripristina «%1»</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Ri&amp;nomina</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ri&amp;muovi</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>Ri&amp;fai %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Scegli icona</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>Da file…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>Cambia &amp;testo…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>Cambia &amp;icona…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>&amp;Mostra testo</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>&amp;Ripristina testo e icona</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Cambia testo</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Testo:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Scegli file icona</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Immagini (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Spazio flessibile</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Configura barre degli strumenti…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Piccola (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Media (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Grande (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Enorme (%1 px)</translation>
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
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Questa barra contiene un&apos;azione che deve restare su una barra degli strumenti.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Questa azione deve restare su una barra degli strumenti.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Cambia testo e icona</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Cambia icona</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Mostra testo</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Ripristina testo e icona</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Carica layout</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Le nuove barre degli strumenti richiedono la finestra principale dell’applicazione.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Questa barra degli strumenti è bloccata.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Solo icone</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Solo &amp;testo</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Testo &amp;accanto alle icone</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Testo sotto &amp;le icone</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>S&amp;egui lo stile</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predefinita</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>P&amp;iccola (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>&amp;Media (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>&amp;Grande (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>&amp;Enorme (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Posizione del testo</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Dimensione delle icone</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>&amp;Blocca la posizione delle barre degli strumenti</translation>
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
    <message>
        <source>&amp;Remove Separator</source>
        <translation>&amp;Rimuovi separatore</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>&amp;Rimuovi «%1» dalla barra degli strumenti</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>&amp;Inserisci separatore prima di «%1»</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Riga %1: manca &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>La personalizzazione delle barre degli strumenti è stata disattivata.</translation>
    </message>
</context>
</TS>
