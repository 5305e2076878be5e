<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en_US">
<context>
    <name>Outfitter</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Araç Çubuklarını Özelleştir</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Eylemler</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Araç Çubukları</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Tümünü Geri Yükle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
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
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Geçerli Araç Çubuğunun Eylemleri</translation>
    </message>
    <message>
        <source>&lt; S E P A R A T O R &gt;</source>
        <translation>&lt; A Y I R I C I &gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Özel Araç Çubuğu</translation>
    </message>
    <message>
        <source>Text position</source>
        <translation>Metin konumu</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Simge boyutu</translation>
    </message>
    <message>
        <source>Icons only</source>
        <translation>Yalnızca simgeler</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Yalnızca metin</translation>
    </message>
    <message>
        <source>Text beside icons</source>
        <translation>Metin simgelerin yanında</translation>
    </message>
    <message>
        <source>Text under icons</source>
        <translation>Metin simgelerin altında</translation>
    </message>
    <message>
        <source>Follow style</source>
        <translation>Stili izle</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Çok büyük</translation>
    </message>
    <message>
        <source>Configure Toolbars…</source>
        <translation>Araç Çubuklarını Yapılandır…</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Eylemler</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Araç Çubukları</translation>
    </message>
    <message>
        <source>C&amp;urrent Toolbar Actions</source>
        <translation>Geçerli Araç &amp;Çubuğunun Eylemleri</translation>
    </message>
    <message>
        <source>&amp;Restore All</source>
        <translation>Tümünü &amp;Geri Yükle</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Uygula</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Eylemleri süz</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Yeni Araç Çubuğu</translation>
    </message>
    <message>
        <source>Remove Toolbar</source>
        <translation>Araç Çubuğunu Kaldır</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı Taşı</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Araç Çubuğundan Kaldır</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Araç Çubuğuna Ekle</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>Yerleşimler (*.json)</translation>
    </message>
    <message>
        <source>&amp;Layouts</source>
        <translation>&amp;Yerleşimler</translation>
    </message>
    <message>
        <source>&amp;Save Layout As…</source>
        <translation>&amp;Yerleşimi farklı kaydet…</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>Y&amp;erleşimi sil</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;İçe aktar…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Dışa aktar…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Yerleşimi kaydet</translation>
    </message>
    <message>
        <source>&amp;Name of the layout:</source>
        <translation>&amp;Yerleşimin adı:</translation>
    </message>
    <message>
        <source>A layout named &quot;%1&quot; exists already. Replace it?</source>
        <translation>&quot;%1&quot; adlı bir yerleşim zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Yerleşimi sil</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; yerleşimi silinsin mi?</translation>
    </message>
    <message>
        <source>Import Layout</source>
        <translation>Yerleşimi içe aktar</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>&quot;%1&quot; dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>Export Layout</source>
        <translation>Yerleşimi dışa aktar</translation>
    </message>
    <message>
        <source>The layout cannot be written to &quot;%1&quot;.</source>
        <translation>Yerleşim &quot;%1&quot; dosyasına yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>Text Position</source>
        <translation>Metin konumu</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Simge boyutu</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Yalnızca simgeler</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Yalnızca metin</translation>
    </message>
    <message>
        <source>Text Beside Icons</source>
        <translation>Metin simgelerin yanında</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <translation>Metin simgelerin altında</translation>
    </message>
    <message>
        <source>Follow Style</source>
        <translation>Stili izle</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Çok büyük</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>Araç çubuğu konumlarını kilitle</translation>
    </message>
    <message>
        <source>Line %1: &apos;format&apos; must be &quot;%2&quot;</source>
        <translation>Satır %1: &apos;format&apos; &quot;%2&quot; olmalıdır</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a whole number</source>
        <translation>Satır %1: &apos;%2&apos; bir tam sayı olmalıdır</translation>
    </message>
    <message>
        <source>Line %1: version %2 is not supported</source>
        <translation>Satır %1: %2 sürümü desteklenmiyor</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be text</source>
        <translation>Satır %1: &apos;%2&apos; metin olmalıdır</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be true or false</source>
        <translation>Satır %1: &apos;%2&apos; true ya da false olmalıdır</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; must be a list</source>
        <translation>Satır %1: &apos;%2&apos; bir liste olmalıdır</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 toolbars</source>
        <translation>Satır %1: bir yerleşim en çok %2 araç çubuğu içerir</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be an object</source>
        <translation>Satır %1: &apos;%2&apos; öğelerinin her biri bir nesne olmalıdır</translation>
    </message>
    <message>
        <source>Line %1: a toolbar name must not be empty</source>
        <translation>Satır %1: araç çubuğu adı boş olamaz</translation>
    </message>
    <message>
        <source>Line %1: the toolbar name &apos;%2&apos; appears twice</source>
        <translation>Satır %1: &apos;%2&apos; araç çubuğu adı iki kez geçiyor</translation>
    </message>
    <message>
        <source>Line %1: &apos;textPosition&apos; must be one of IconOnly, TextOnly, TextBesideIcon, TextUnderIcon and FollowStyle</source>
        <translation>Satır %1: &apos;textPosition&apos; IconOnly, TextOnly, TextBesideIcon, TextUnderIcon ya da FollowStyle olmalıdır</translation>
    </message>
    <message>
        <source>Line %1: &apos;iconSize&apos; must be a whole number from 1 to %2, or null</source>
        <translation>Satır %1: &apos;iconSize&apos; 1 ile %2 arasında bir tam sayı ya da null olmalıdır</translation>
    </message>
    <message>
        <source>Line %1: a layout holds at most %2 entries in all</source>
        <translation>Satır %1: bir yerleşim toplamda en çok %2 öğe içerir</translation>
    </message>
    <message>
        <source>Line %1: each entry of &apos;%2&apos; must be a name or null</source>
        <translation>Satır %1: &apos;%2&apos; öğelerinin her biri bir ad ya da null olmalıdır</translation>
    </message>
    <message>
        <source>The document is larger than %1 MiB</source>
        <translation>Belge %1 MiB&apos;tan büyük</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the document must be a JSON object</source>
        <translation>Satır %1: belge bir JSON nesnesi olmalıdır</translation>
    </message>
</context>
</TS>
