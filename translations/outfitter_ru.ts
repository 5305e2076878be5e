<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Настройка панелей инструментов</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Панели инструментов</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Восстановить все</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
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
        <translation>Действия текущей панели инструментов</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; Р А З Д Е Л И Т Е Л Ь &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Пользовательская панель инструментов</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Положение текста</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Размер значков</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Только значки</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Только текст</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Текст рядом со значками</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Текст под значками</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Как в стиле</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Маленький</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Огромный</translation>
    </message>
    <message>
        <source>Configure Toolbars…</source>
        <translation>Настроить панели инструментов…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Действия</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>Панели &amp;инструментов</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>Д&amp;ействия текущей панели инструментов</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>&amp;Восстановить все</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Фильтр действий</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Новая панель инструментов</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Удалить панель инструментов</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Убрать с панели инструментов</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Добавить на панель инструментов</translation>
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
        <translation>Положение текста</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Размер значков</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Только значки</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Только текст</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>Текст рядом со значками</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>Текст под значками</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>Как в стиле</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Маленький</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Огромный</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>Закрепить положение панелей инструментов</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>&amp;Удалить разделитель</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>&amp;Удалить «%1» с панели инструментов</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>&amp;Вставить разделитель перед «%1»</translation>
    </message>
</context>
</TS>
