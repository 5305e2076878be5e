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
        <source>Small</source>
        <translation>Малий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Великий</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Величезний</translation>
    </message>
    <message>
        <source>Configure Toolbars…</source>
        <translation>Налаштувати панелі інструментів…</translation>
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
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>Text Position</source>
        <translation>Розташування тексту</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Розмір піктограм</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Лише піктограми</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Лише текст</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>Текст поруч із піктограмами</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>Текст під піктограмами</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>Як у стилі</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Малий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Великий</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Величезний</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>Заблокувати розташування панелей інструментів</translation>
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
</context>
</TS>
