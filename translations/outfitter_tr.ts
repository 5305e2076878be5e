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
</context>
</TS>
