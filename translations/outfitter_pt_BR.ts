<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Personalizar barras de ferramentas</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de ferramentas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Restaurar tudo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Para cima</translation>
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
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Ações da barra de ferramentas atual</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; S E P A R A D O R &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Barra de ferramentas personalizada</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Posição do texto</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Tamanho dos ícones</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Somente ícones</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Somente texto</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Texto ao lado dos ícones</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Texto abaixo dos ícones</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Seguir o estilo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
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
        <translation>Configurar barras de ferramentas…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;ções</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barras de ferramentas</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>Ações &amp;da barra de ferramentas atual</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>&amp;Restaurar tudo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Filtrar ações</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Nova barra de ferramentas</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Remover barra de ferramentas</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Remover da barra de ferramentas</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Adicionar à barra de ferramentas</translation>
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
        <translation>Posição do texto</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Tamanho dos ícones</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Somente ícones</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Somente texto</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>Texto ao lado dos ícones</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>Texto abaixo dos ícones</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>Seguir o estilo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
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
        <translation>Travar a posição das barras de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>&amp;Remover separador</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>&amp;Remover “%1” da barra de ferramentas</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>&amp;Inserir separador antes de “%1”</translation>
    </message>
</context>
</TS>
