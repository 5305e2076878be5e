<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Personalizar las barras de herramientas</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Restaurar todo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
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
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Acciones de la barra de herramientas actual</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; S E P A R A D O R &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Barra de herramientas personalizada</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Posición del texto</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Tamaño de los iconos</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Solo iconos</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Solo texto</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Texto junto a los iconos</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Texto bajo los iconos</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Según el estilo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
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
        <translation>Configurar barras de herramientas…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>Acc&amp;iones</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barras de herramientas</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>Acciones &amp;de la barra de herramientas actual</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>&amp;Restaurar todo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Filtrar acciones</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Nueva barra de herramientas</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Eliminar barra de herramientas</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Quitar de la barra de herramientas</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Añadir a la barra de herramientas</translation>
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
        <translation>Posición del texto</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Tamaño de los iconos</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Solo iconos</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Solo texto</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>Texto junto a los iconos</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>Texto bajo los iconos</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>Según el estilo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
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
        <translation>Bloquear la posición de las barras de herramientas</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>&amp;Quitar separador</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>&amp;Quitar «%1» de la barra de herramientas</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>&amp;Insertar separador antes de «%1»</translation>
    </message>
</context>
</TS>
