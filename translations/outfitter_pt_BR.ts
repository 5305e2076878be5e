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
    <message>
        <source>Rename Toolbar</source>
        <translation>Renomear barra de ferramentas</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Mover ação</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Adicionar ação</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Remover ação</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Alterar aparência</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Redefinir barra de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>&amp;Redefinir “%1”</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nomear</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Re&amp;mover</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>R&amp;efazer %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Escolher ícone</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>De um arquivo…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>Alterar &amp;texto…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>Alterar &amp;ícone…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>&amp;Mostrar texto</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>&amp;Redefinir texto e ícone</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Alterar texto</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Escolher arquivo de ícone</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Imagens (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Espaço flexível</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Configurar barras de ferramentas…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Pequeno (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Médio (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Grande (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Enorme (%1 px)</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Somente ícones</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Somente &amp;texto</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Texto &amp;ao lado dos ícones</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Texto abaixo &amp;dos ícones</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>Seguir &amp;o estilo</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Padrão</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>P&amp;equeno (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>&amp;Médio (%1 px)</translation>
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
        <translation>&amp;Posição do texto</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Tamanho dos ícones</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>Travar &amp;a posição das barras de ferramentas</translation>
    </message>
</context>
</TS>
