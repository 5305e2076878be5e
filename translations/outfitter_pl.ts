<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Dostosuj paski narzędzi</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Paski narzędzi</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Przywróć wszystkie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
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
        <translation>W dół</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Akcje bieżącego paska narzędzi</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; S E P A R A T O R &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Własny pasek narzędzi</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Położenie tekstu</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Rozmiar ikon</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Tylko ikony</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Tylko tekst</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Tekst obok ikon</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Tekst pod ikonami</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Zgodnie ze stylem</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Ogromny</translation>
    </message>
    <message>
        <source>Configure Toolbars…</source>
        <translation>Konfiguruj paski narzędzi…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;kcje</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>Paski &amp;narzędzi</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>Akcje &amp;bieżącego paska narzędzi</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>&amp;Przywróć wszystkie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Filtruj akcje</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Nowy pasek narzędzi</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Usuń pasek narzędzi</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Usuń z paska narzędzi</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Dodaj do paska narzędzi</translation>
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
        <translation>Położenie tekstu</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Rozmiar ikon</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Tylko ikony</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Tylko tekst</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>Tekst obok ikon</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>Tekst pod ikonami</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>Zgodnie ze stylem</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Ogromny</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>Zablokuj położenie pasków narzędzi</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>&amp;Usuń separator</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>&amp;Usuń „%1” z paska narzędzi</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>&amp;Wstaw separator przed „%1”</translation>
    </message>
</context>
</TS>
