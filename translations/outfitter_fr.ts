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
    <message>
        <source>Layouts (*.json)</source>
        <translation>Dispositions (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>D&amp;ispositions</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Enregistrer la disposition sous…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>&amp;Supprimer la disposition</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Enregistrer la disposition</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Nom de la disposition :</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Une disposition nommée &quot;%1&quot; existe déjà. La remplacer ?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Supprimer la disposition</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Supprimer la disposition &quot;%1&quot; ?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Importer une disposition</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Exporter la disposition</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>La disposition ne peut pas être écrite dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Cette barre contient une action qui doit rester sur une barre d&apos;outils.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Cette action doit rester sur une barre d&apos;outils.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Modifier le texte et l&apos;icône</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Modifier l&apos;icône</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Réinitialiser le texte et l&apos;icône</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Charger la disposition</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Les nouvelles barres d’outils nécessitent la fenêtre principale de l’application.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Cette barre d’outils est verrouillée.</translation>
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
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Ligne %1 : &apos;format&apos; doit valoir &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Ligne %1 : &apos;%2&apos; doit être un nombre entier</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Ligne %1 : la version %2 n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Ligne %1 : &apos;%2&apos; doit être un texte</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Ligne %1 : &apos;%2&apos; doit valoir true ou false</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Ligne %1 : &apos;%2&apos; doit être une liste</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Ligne %1 : une disposition contient au plus %2 barres d&apos;outils</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Ligne %1 : chaque élément de &apos;%2&apos; doit être un objet</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Ligne %1 : le nom d&apos;une barre d&apos;outils ne doit pas être vide</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Ligne %1 : le nom de barre d&apos;outils &apos;%2&apos; apparaît deux fois</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Ligne %1 : &apos;textPosition&apos; doit valoir IconOnly, TextOnly, TextBesideIcon, TextUnderIcon ou FollowStyle</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Ligne %1 : &apos;iconSize&apos; doit être un nombre entier de 1 à %2, ou null</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Ligne %1 : une disposition contient au plus %2 éléments en tout</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Ligne %1 : chaque élément de &apos;%2&apos; doit être un nom ou null</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>Le document dépasse %1 Mio</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Ligne %1 : le document doit être un objet JSON</translation>
    </message>
    <message>
        <source>&amp;Remove Separator</source>
        <translation>&amp;Retirer le séparateur</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>&amp;Retirer « %1 » de la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>&amp;Insérer un séparateur avant « %1 »</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Ligne %1 : &apos;%2&apos; est absent</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>La personnalisation des barres d’outils a été désactivée.</translation>
    </message>
</context>
</TS>
