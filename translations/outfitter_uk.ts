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
</context>
</TS>
