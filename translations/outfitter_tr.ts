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
        <source>Rename Toolbar</source>
        <translation>Araç çubuğunu yeniden adlandır</translation>
    </message>
    <message>
        <source>Move Action</source>
        <translation>Eylemi taşı</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Eylem ekle</translation>
    </message>
    <message>
        <source>Remove Action</source>
        <translation>Eylemi kaldır</translation>
    </message>
    <message>
        <source>Change Look</source>
        <translation>Görünümü değiştir</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>Araç çubuğunu sıfırla</translation>
    </message>
    <message>
        <source>&amp;Reset “%1”</source>
        <translation>“%1” öğesini &amp;sıfırla</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Yeniden adlandır</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Kaldır</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Geri al: %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>Y&amp;inele: %1</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Simge seç</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Süzgeç:</translation>
    </message>
    <message>
        <source>From File…</source>
        <translation>Dosyadan…</translation>
    </message>
    <message>
        <source>Change &amp;Text…</source>
        <translation>&amp;Metni değiştir…</translation>
    </message>
    <message>
        <source>Change &amp;Icon…</source>
        <translation>&amp;Simgeyi değiştir…</translation>
    </message>
    <message>
        <source>&amp;Show Text</source>
        <translation>Metni &amp;göster</translation>
    </message>
    <message>
        <source>&amp;Reset Text and Icon</source>
        <translation>Metni ve simgeyi sı&amp;fırla</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Metni değiştir</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Metin:</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Simge dosyası seç</translation>
    </message>
    <message>
        <source>Images (*.png *.svg)</source>
        <translation>Resimler (*.png *.svg)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Esnek boşluk</translation>
    </message>
    <message>
        <source>&amp;Configure Toolbars…</source>
        <translation>&amp;Araç Çubuklarını Yapılandır…</translation>
    </message>
    <message>
        <source>Small (%1 px)</source>
        <translation>Küçük (%1 px)</translation>
    </message>
    <message>
        <source>Medium (%1 px)</source>
        <translation>Orta (%1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px)</source>
        <translation>Büyük (%1 px)</translation>
    </message>
    <message>
        <source>Huge (%1 px)</source>
        <translation>Çok büyük (%1 px)</translation>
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
    <message>
        <source>This toolbar holds an action that must stay on a toolbar.</source>
        <translation>Bu araç çubuğunda bir araç çubuğunda kalması gereken bir eylem var.</translation>
    </message>
    <message>
        <source>This action must stay on a toolbar.</source>
        <translation>Bu eylem bir araç çubuğunda kalmalıdır.</translation>
    </message>
    <message>
        <source>Change Text and Icon</source>
        <translation>Metni ve simgeyi değiştir</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Simgeyi değiştir</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Metni göster</translation>
    </message>
    <message>
        <source>Reset Text and Icon</source>
        <translation>Metni ve simgeyi sıfırla</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Düzeni yükle</translation>
    </message>
    <message>
        <source>New toolbars need the application&apos;s main window.</source>
        <translation>Yeni araç çubukları uygulamanın ana penceresini gerektirir.</translation>
    </message>
    <message>
        <source>This toolbar is locked.</source>
        <translation>Bu araç çubuğu kilitli.</translation>
    </message>
</context>
<context>
    <name>QtToolBarManager</name>
    <message>
        <source>&amp;Icons Only</source>
        <translation>&amp;Yalnızca simgeler</translation>
    </message>
    <message>
        <source>&amp;Text Only</source>
        <translation>Yalnızca &amp;metin</translation>
    </message>
    <message>
        <source>Text &amp;Beside Icons</source>
        <translation>Metin &amp;simgelerin yanında</translation>
    </message>
    <message>
        <source>Text &amp;Under Icons</source>
        <translation>Metin simgelerin &amp;altında</translation>
    </message>
    <message>
        <source>&amp;Follow Style</source>
        <translation>Stili &amp;izle</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Varsayılan</translation>
    </message>
    <message>
        <source>&amp;Small (%1 px)</source>
        <translation>&amp;Küçük (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Medium (%1 px)</source>
        <translation>&amp;Orta (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Large (%1 px)</source>
        <translation>&amp;Büyük (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Huge (%1 px)</source>
        <translation>&amp;Çok büyük (%1 px)</translation>
    </message>
    <message>
        <source>&amp;Text Position</source>
        <translation>&amp;Metin konumu</translation>
    </message>
    <message>
        <source>Icon &amp;Size</source>
        <translation>&amp;Simge boyutu</translation>
    </message>
    <message>
        <source>&amp;Lock Toolbar Positions</source>
        <translation>Araç &amp;çubuğu konumlarını kilitle</translation>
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
    <message>
        <source>&amp;Remove Separator</source>
        <translation>Ayırıcıyı &amp;kaldır</translation>
    </message>
    <message>
        <source>&amp;Remove “%1” from Toolbar</source>
        <translation>“%1” öğesini araç çubuğundan &amp;kaldır</translation>
    </message>
    <message>
        <source>Insert &amp;Separator Before “%1”</source>
        <translation>“%1” öncesine ayırıcı &amp;ekle</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos; is missing</source>
        <translation>Satır %1: &apos;%2&apos; eksik</translation>
    </message>
    <message>
        <source>Customizing the toolbars has been turned off.</source>
        <translation>Araç çubuklarını özelleştirme kapatıldı.</translation>
    </message>
</context>
</TS>
