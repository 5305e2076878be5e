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
    <message>
        <source>Rename Toolbar</source>
        <translation>Переименовать панель</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Переместить действие</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Добавить действие</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Удалить действие</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Изменить вид</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Сбросить панель</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>&amp;Сбросить «%1»</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Пере&amp;именовать</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Выбор значка</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Фильтр:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>Из файла…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>Изменить &amp;текст…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>Изменить &amp;значок…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>&amp;Показывать текст</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>&amp;Сбросить текст и значок</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Изменение текста</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Текст:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Выбор файла значка</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Изображения (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Промежуток</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Гибкий промежуток</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Настроить панели инструментов…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Маленький (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Средний (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Большой (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Огромный (%1 px)</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>Раскладки (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>&amp;Раскладки</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Сохранить раскладку как…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>&amp;Удалить раскладку</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Импорт…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Экспорт…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Сохранить раскладку</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Имя раскладки:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Раскладка с именем &quot;%1&quot; уже существует. Заменить её?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Удалить раскладку</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Удалить раскладку &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Импорт раскладки</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Не удаётся прочитать файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Экспорт раскладки</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>Не удаётся записать раскладку в &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>На этой панели есть действие, которое должно оставаться на панели инструментов.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Это действие должно оставаться на панели инструментов.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Изменить текст и значок</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Изменить значок</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Показывать текст</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Сбросить текст и значок</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Загрузить раскладку</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Для новых панелей инструментов нужно главное окно приложения.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Эта панель инструментов заблокирована.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Только значки</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Т&amp;олько текст</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Текст &amp;рядом со значками</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Текст &amp;под значками</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>&amp;Как в стиле</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;По умолчанию</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>&amp;Маленький (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>&amp;Средний (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>&amp;Большой (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>&amp;Огромный (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Положение текста</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Размер значков</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>&amp;Закрепить положение панелей инструментов</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Строка %1: &apos;format&apos; должен быть &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Строка %1: &apos;%2&apos; должно быть целым числом</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Строка %1: версия %2 не поддерживается</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Строка %1: &apos;%2&apos; должно быть текстом</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Строка %1: &apos;%2&apos; должно быть true или false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Строка %1: &apos;%2&apos; должно быть списком</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Строка %1: раскладка содержит не более %2 панелей инструментов</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Строка %1: каждый элемент &apos;%2&apos; должен быть объектом</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Строка %1: имя панели инструментов не может быть пустым</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Строка %1: имя панели инструментов &apos;%2&apos; встречается дважды</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Строка %1: &apos;textPosition&apos; должно быть IconOnly, TextOnly, TextBesideIcon, TextUnderIcon или FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Строка %1: &apos;iconSize&apos; должно быть целым числом от 1 до %2 или null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Строка %1: раскладка содержит всего не более %2 элементов</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Строка %1: каждый элемент &apos;%2&apos; должен быть именем или null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>Документ больше %1 МиБ</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Строка %1: документ должен быть объектом JSON</translation>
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
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Строка %1: нет &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>Настройка панелей инструментов отключена.</translation>
    </message>
</context>
</TS>
