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
    <message>
        <source>Rename Toolbar</source>
        <translation>Nimeä työkalupalkki uudelleen</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Siirrä toiminto</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Lisää toiminto</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Poista toiminto</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Muuta ulkoasua</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Palauta työkalupalkki</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>&amp;Palauta ”%1”</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>P&amp;oista</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Kumoa %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Tee uudelleen %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Valitse kuvake</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Suodatin:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>Tiedostosta…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>Muuta &amp;tekstiä…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>Muuta &amp;kuvaketta…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>&amp;Näytä teksti</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>&amp;Palauta teksti ja kuvake</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Muuta tekstiä</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Teksti:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Valitse kuvaketiedosto</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Kuvat (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Väli</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Joustava väli</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Työkalurivien asetukset…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Pieni (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Keskikokoinen (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Suuri (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Valtava (%1 px)</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>Asettelut (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>A&amp;settelut</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Tallenna asettelu nimellä…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>&amp;Poista asettelu</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>T&amp;uo…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Vie…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Tallenna asettelu</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Asettelun nimi:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Asettelu nimeltä &quot;%1&quot; on jo olemassa. Korvataanko se?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Poista asettelu</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Poistetaanko asettelu &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Tuo asettelu</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Tiedostoa &quot;%1&quot; ei voi lukea.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Vie asettelu</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>Asettelua ei voi kirjoittaa tiedostoon &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Tässä työkalupalkissa on toiminto, jonka on pysyttävä työkalupalkissa.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Tämän toiminnon on pysyttävä työkalupalkissa.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Muuta tekstiä ja kuvaketta</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Muuta kuvaketta</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Näytä teksti</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Palauta teksti ja kuvake</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Lataa asettelu</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Uudet työkalurivit tarvitsevat sovelluksen pääikkunan.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Tämä työkalurivi on lukittu.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Vain kuvakkeet</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Vain &amp;teksti</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Teksti &amp;kuvakkeiden vieressä</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Teksti kuvakkeiden &amp;alla</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>&amp;Seuraa tyyliä</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Oletus</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>&amp;Pieni (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>&amp;Keskikokoinen (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>&amp;Suuri (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>&amp;Valtava (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>Tekstin &amp;sijainti</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Kuvakkeiden koko</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>&amp;Lukitse työkalurivien sijainnit</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Rivi %1: kentän &apos;format&apos; on oltava &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Rivi %1: kentän &apos;%2&apos; on oltava kokonaisluku</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Rivi %1: versiota %2 ei tueta</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Rivi %1: kentän &apos;%2&apos; on oltava tekstiä</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Rivi %1: kentän &apos;%2&apos; on oltava true tai false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Rivi %1: kentän &apos;%2&apos; on oltava luettelo</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Rivi %1: asettelussa voi olla enintään %2 työkaluriviä</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Rivi %1: luettelon &apos;%2&apos; jokaisen kohdan on oltava objekti</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Rivi %1: työkalurivin nimi ei voi olla tyhjä</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Rivi %1: työkalurivin nimi &apos;%2&apos; esiintyy kahdesti</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Rivi %1: kentän &apos;textPosition&apos; on oltava IconOnly, TextOnly, TextBesideIcon, TextUnderIcon tai FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Rivi %1: kentän &apos;iconSize&apos; on oltava kokonaisluku väliltä 1–%2 tai null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Rivi %1: asettelussa voi olla yhteensä enintään %2 kohtaa</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Rivi %1: luettelon &apos;%2&apos; jokaisen kohdan on oltava nimi tai null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>Asiakirja on suurempi kuin %1 MiB</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Rivi %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Rivi %1: asiakirjan on oltava JSON-objekti</translation>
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
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Rivi %1: kenttä &apos;%2&apos; puuttuu</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>Työkalurivien mukauttaminen on poistettu käytöstä.</translation>
    </message>
</context>
</TS>
