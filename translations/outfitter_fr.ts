<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Personnaliser les barres d&apos;outils</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Tout rétablir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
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
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Actions de la barre d&apos;outils actuelle</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; S É P A R A T E U R &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Barre d&apos;outils personnalisée</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Position du texte</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Taille des icônes</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Icônes seules</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Texte seul</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Texte à côté des icônes</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Texte sous les icônes</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Selon le style</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;ctions</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barres d&apos;outils</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>Actions &amp;de la barre d&apos;outils actuelle</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>&amp;Tout rétablir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Filtrer les actions</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Nouvelle barre d&apos;outils</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Supprimer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Retirer de la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Ajouter à la barre d&apos;outils</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Rename Toolbar</source>
        <translation>Renommer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Déplacer l&apos;action</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Ajouter l&apos;action</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Retirer l&apos;action</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Changer l&apos;apparence</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Réinitialiser la barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>&amp;Réinitialiser « %1 »</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nommer</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>Réta&amp;blir %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Choisir une icône</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre :</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>Depuis un fichier…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>Modifier le &amp;texte…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>Modifier l&apos;&amp;icône…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>&amp;Afficher le texte</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>&amp;Réinitialiser le texte et l&apos;icône</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte :</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Choisir un fichier d&apos;icône</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Images (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Espace extensible</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Configurer les barres d&apos;outils…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Petite (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Moyenne (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Grande (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Énorme (%1 px)</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Icônes seules</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>&amp;Texte seul</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Texte &amp;à côté des icônes</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Texte &amp;sous les icônes</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>Selon &amp;le style</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Par défaut</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>P&amp;etite (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>&amp;Moyenne (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>&amp;Grande (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>&amp;Énorme (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Position du texte</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Taille des icônes</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>&amp;Verrouiller la position des barres d&apos;outils</translation>
    </message>
</context>
</TS>
