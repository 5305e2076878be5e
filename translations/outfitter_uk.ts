<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Налаштування панелей інструментів</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Панелі інструментів</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Відновити все</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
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
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Дії поточної панелі інструментів</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; Р О З Д І Л Ь Н И К &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Власна панель інструментів</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Розташування тексту</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Розмір піктограм</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Лише піктограми</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Лише текст</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Текст поруч із піктограмами</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Текст під піктограмами</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Як у стилі</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Дії</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Панелі інструментів</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>Дії поточної панелі &amp;інструментів</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>&amp;Відновити все</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Застосувати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Фільтр дій</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Нова панель інструментів</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Вилучити панель інструментів</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Пересунути вгору</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Пересунути вниз</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Вилучити з панелі інструментів</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Додати на панель інструментів</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Rename Toolbar</source>
        <translation>Перейменувати панель</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Перемістити дію</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Додати дію</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Вилучити дію</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Змінити вигляд</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Скинути панель</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>С&amp;кинути «%1»</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Пере&amp;йменувати</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Вилучити</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Скасувати: %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Повторити: %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Вибір піктограми</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Фільтр:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>З файлу…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>Змінити &amp;текст…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>Змінити &amp;піктограму…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>По&amp;казувати текст</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>&amp;Скинути текст і піктограму</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Зміна тексту</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Текст:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Вибір файлу піктограми</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Зображення (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Проміжок</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Гнучкий проміжок</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Налаштувати панелі інструментів…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Малий (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Середній (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Великий (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Величезний (%1 px)</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>Компонування (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>&amp;Компонування</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Зберегти компонування як…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>&amp;Видалити компонування</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Імпорт…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Експорт…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Зберегти компонування</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Назва компонування:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Компонування з назвою &quot;%1&quot; вже існує. Замінити його?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Видалити компонування</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Видалити компонування &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Імпорт компонування</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Не вдається прочитати файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Експорт компонування</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>Не вдається записати компонування у &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>На цій панелі є дія, яка має залишатися на панелі інструментів.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Ця дія має залишатися на панелі інструментів.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Змінити текст і піктограму</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Змінити піктограму</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Показувати текст</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Скинути текст і піктограму</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Завантажити розкладку</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Для нових панелей інструментів потрібне головне вікно програми.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Цю панель інструментів заблоковано.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Лише піктограми</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Лише &amp;текст</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Текст &amp;поруч із піктограмами</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Т&amp;екст під піктограмами</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>&amp;Як у стилі</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Типовий</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>&amp;Малий (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>&amp;Середній (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>&amp;Великий (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>В&amp;еличезний (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Розташування тексту</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>Розмір &amp;піктограм</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>&amp;Заблокувати розташування панелей інструментів</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Рядок %1: &apos;format&apos; має бути &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Рядок %1: &apos;%2&apos; має бути цілим числом</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Рядок %1: версія %2 не підтримується</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Рядок %1: &apos;%2&apos; має бути текстом</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Рядок %1: &apos;%2&apos; має бути true або false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Рядок %1: &apos;%2&apos; має бути списком</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Рядок %1: компонування містить не більше %2 панелей інструментів</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Рядок %1: кожен елемент &apos;%2&apos; має бути об&apos;єктом</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Рядок %1: назва панелі інструментів не може бути порожньою</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Рядок %1: назва панелі інструментів &apos;%2&apos; трапляється двічі</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Рядок %1: &apos;textPosition&apos; має бути IconOnly, TextOnly, TextBesideIcon, TextUnderIcon або FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Рядок %1: &apos;iconSize&apos; має бути цілим числом від 1 до %2 або null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Рядок %1: компонування містить загалом не більше %2 елементів</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Рядок %1: кожен елемент &apos;%2&apos; має бути назвою або null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>Документ більший за %1 МіБ</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Рядок %1: документ має бути об&apos;єктом JSON</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>&amp;Вилучити роздільник</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>&amp;Вилучити «%1» з панелі інструментів</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>Вст&amp;авити роздільник перед «%1»</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Рядок %1: немає &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>Налаштування панелей інструментів вимкнено.</translation>
    </message>
</context>
</TS>
