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
    <message>
        <source>Rename Toolbar</source>
        <translation>Renombrar barra de herramientas</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Mover acción</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Añadir acción</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Quitar acción</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Cambiar aspecto</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Restablecer barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>&amp;Restablecer «%1»</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nombrar</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>R&amp;ehacer %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Elegir icono</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>Desde archivo…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>Cambiar &amp;texto…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>Cambiar &amp;icono…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>&amp;Mostrar texto</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>&amp;Restablecer texto e icono</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Cambiar texto</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Elegir archivo de icono</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Imágenes (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Espacio flexible</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Configurar barras de herramientas…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Pequeño (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Mediano (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Grande (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Enorme (%1 px)</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>Disposiciones (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>Di&amp;sposiciones</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Guardar disposición como…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>&amp;Eliminar disposición</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Guardar disposición</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Nombre de la disposición:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Ya existe una disposición llamada &quot;%1&quot;. ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Eliminar disposición</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>¿Eliminar la disposición &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Importar disposición</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Exportar disposición</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>No se puede escribir la disposición en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Esta barra contiene una acción que debe permanecer en una barra de herramientas.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Esta acción debe permanecer en una barra de herramientas.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Cambiar texto e icono</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Cambiar icono</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Restablecer texto e icono</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Cargar diseño</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Las barras de herramientas nuevas necesitan la ventana principal de la aplicación.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Esta barra de herramientas está bloqueada.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Solo iconos</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Solo &amp;texto</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Texto &amp;junto a los iconos</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Texto &amp;bajo los iconos</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>Según &amp;el estilo</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminado</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>P&amp;equeño (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>&amp;Mediano (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>&amp;Grande (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>E&amp;norme (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Posición del texto</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Tamaño de los iconos</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>&amp;Bloquear la posición de las barras de herramientas</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Línea %1: &apos;format&apos; debe ser &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Línea %1: &apos;%2&apos; debe ser un número entero</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Línea %1: la versión %2 no es compatible</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Línea %1: &apos;%2&apos; debe ser texto</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Línea %1: &apos;%2&apos; debe ser true o false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Línea %1: &apos;%2&apos; debe ser una lista</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Línea %1: una disposición contiene como máximo %2 barras de herramientas</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Línea %1: cada elemento de &apos;%2&apos; debe ser un objeto</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Línea %1: el nombre de una barra de herramientas no puede estar vacío</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Línea %1: el nombre de barra de herramientas &apos;%2&apos; aparece dos veces</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Línea %1: &apos;textPosition&apos; debe ser IconOnly, TextOnly, TextBesideIcon, TextUnderIcon o FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Línea %1: &apos;iconSize&apos; debe ser un número entero de 1 a %2, o null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Línea %1: una disposición contiene como máximo %2 elementos en total</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Línea %1: cada elemento de &apos;%2&apos; debe ser un nombre o null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>El documento ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Línea %1: el documento debe ser un objeto JSON</translation>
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
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Línea %1: falta &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>La personalización de las barras de herramientas se ha desactivado.</translation>
    </message>
</context>
</TS>
