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
</context>
</TS>
