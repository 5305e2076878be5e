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
    <message>
        <source>Layouts (*.json)</source>
        <translation>Layouts (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>&amp;Layouts</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Salvar layout como…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>&amp;Excluir layout</translation>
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
        <translation>Salvar layout</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Nome do layout:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Já existe um layout chamado &quot;%1&quot;. Substituí-lo?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Excluir layout</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Excluir o layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Importar layout</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Não é possível ler o arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Exportar layout</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>Não é possível gravar o layout em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Esta barra contém uma ação que deve permanecer em uma barra de ferramentas.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Esta ação deve permanecer em uma barra de ferramentas.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Alterar texto e ícone</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Alterar ícone</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Redefinir texto e ícone</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Carregar layout</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Novas barras de ferramentas precisam da janela principal do aplicativo.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Esta barra de ferramentas está bloqueada.</translation>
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
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Linha %1: &apos;format&apos; deve ser &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Linha %1: &apos;%2&apos; deve ser um número inteiro</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Linha %1: a versão %2 não é suportada</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Linha %1: &apos;%2&apos; deve ser um texto</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Linha %1: &apos;%2&apos; deve ser true ou false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Linha %1: &apos;%2&apos; deve ser uma lista</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Linha %1: um layout contém no máximo %2 barras de ferramentas</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Linha %1: cada item de &apos;%2&apos; deve ser um objeto</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Linha %1: o nome de uma barra de ferramentas não pode ficar vazio</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Linha %1: o nome de barra de ferramentas &apos;%2&apos; aparece duas vezes</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Linha %1: &apos;textPosition&apos; deve ser IconOnly, TextOnly, TextBesideIcon, TextUnderIcon ou FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Linha %1: &apos;iconSize&apos; deve ser um número inteiro de 1 a %2, ou null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Linha %1: um layout contém no máximo %2 itens no total</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Linha %1: cada item de &apos;%2&apos; deve ser um nome ou null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>O documento tem mais de %1 MiB</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Linha %1: o documento deve ser um objeto JSON</translation>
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
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Linha %1: falta &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>A personalização das barras de ferramentas foi desativada.</translation>
    </message>
</context>
</TS>
