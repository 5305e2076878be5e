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
    <message>
        <source>Rename Toolbar</source>
        <translation>Zmień nazwę paska narzędzi</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Przenieś akcję</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Dodaj akcję</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Usuń akcję</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Zmień wygląd</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Przywróć pasek narzędzi</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>&amp;Przywróć „%1”</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Zmień &amp;nazwę</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>P&amp;onów %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Wybierz ikonę</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtr:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>Z pliku…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>Zmień &amp;tekst…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>Zmień &amp;ikonę…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>&amp;Pokaż tekst</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>P&amp;rzywróć tekst i ikonę</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Zmień tekst</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Tekst:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Wybierz plik ikony</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Obrazy (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Elastyczny odstęp</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Konfiguruj paski narzędzi…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Mały (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Średni (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Duży (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Ogromny (%1 px)</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>Układy (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>&amp;Układy</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Zapisz układ jako…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>&amp;Usuń układ</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importuj…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Eksportuj…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Zapisz układ</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Nazwa układu:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Układ o nazwie &quot;%1&quot; już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Usuń układ</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Usunąć układ &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Importuj układ</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać pliku &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Eksportuj układ</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>Nie można zapisać układu w &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Ten pasek zawiera akcję, która musi pozostać na pasku narzędzi.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Ta akcja musi pozostać na pasku narzędzi.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Zmień tekst i ikonę</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Zmień ikonę</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Pokaż tekst</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Przywróć tekst i ikonę</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Wczytaj układ</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Nowe paski narzędzi wymagają głównego okna aplikacji.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Ten pasek narzędzi jest zablokowany.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Tylko ikony</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>T&amp;ylko tekst</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Tekst &amp;obok ikon</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Tekst &amp;pod ikonami</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>&amp;Zgodnie ze stylem</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Domyślny</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>&amp;Mały (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>&amp;Średni (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>D&amp;uży (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>&amp;Ogromny (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Położenie tekstu</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Rozmiar ikon</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>&amp;Zablokuj położenie pasków narzędzi</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Wiersz %1: &apos;format&apos; musi mieć wartość &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Wiersz %1: &apos;%2&apos; musi być liczbą całkowitą</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Wiersz %1: wersja %2 nie jest obsługiwana</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Wiersz %1: &apos;%2&apos; musi być tekstem</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Wiersz %1: &apos;%2&apos; musi mieć wartość true lub false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Wiersz %1: &apos;%2&apos; musi być listą</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Wiersz %1: układ może zawierać najwyżej %2 pasków narzędzi</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Wiersz %1: każdy element &apos;%2&apos; musi być obiektem</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Wiersz %1: nazwa paska narzędzi nie może być pusta</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Wiersz %1: nazwa paska narzędzi &apos;%2&apos; występuje dwa razy</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Wiersz %1: &apos;textPosition&apos; musi mieć wartość IconOnly, TextOnly, TextBesideIcon, TextUnderIcon lub FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Wiersz %1: &apos;iconSize&apos; musi być liczbą całkowitą od 1 do %2 lub null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Wiersz %1: układ może zawierać łącznie najwyżej %2 elementów</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Wiersz %1: każdy element &apos;%2&apos; musi być nazwą lub null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>Dokument jest większy niż %1 MiB</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Wiersz %1: dokument musi być obiektem JSON</translation>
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
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Wiersz %1: brak &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>Dostosowywanie pasków narzędzi zostało wyłączone.</translation>
    </message>
</context>
</TS>
