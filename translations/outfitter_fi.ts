<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Mukauta työkalurivejä</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Toiminnot</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Työkalurivit</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Palauta kaikki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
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
        <translation>Alas</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Nykyisen työkalurivin toiminnot</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; E R O T I N &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Mukautettu työkalurivi</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Tekstin sijainti</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Kuvakkeiden koko</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Vain kuvakkeet</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Vain teksti</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Teksti kuvakkeiden vieressä</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Teksti kuvakkeiden alla</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Seuraa tyyliä</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pieni</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskikokoinen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Suuri</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Valtava</translation>
    </message>
    <message>
        <source>Configure Toolbars…</source>
        <translation>Työkalurivien asetukset…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Toiminnot</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>T&amp;yökalurivit</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>&amp;Nykyisen työkalurivin toiminnot</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>P&amp;alauta kaikki</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Käytä</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Suodata toimintoja</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Uusi työkalurivi</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Poista työkalurivi</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Siirrä ylös</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Siirrä alas</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Poista työkaluriviltä</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Lisää työkaluriville</translation>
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
        <translation>Tekstin sijainti</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Kuvakkeiden koko</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Vain kuvakkeet</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Vain teksti</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>Teksti kuvakkeiden vieressä</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>Teksti kuvakkeiden alla</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>Seuraa tyyliä</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pieni</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskikokoinen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Suuri</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Valtava</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>Lukitse työkalurivien sijainnit</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>&amp;Poista erotin</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>&amp;Poista ”%1” työkaluriviltä</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>&amp;Lisää erotin ennen kohdetta ”%1”</translation>
    </message>
</context>
</TS>
