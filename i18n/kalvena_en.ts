<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr_TR">
<context>
    <name>About</name>
    <message>
        <source>Hakkında</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>AboutState</name>
    <message>
        <source>+Web üzerinden iletişim</source>
        <translation>+Contact us on the web</translation>
    </message>
    <message>
        <source>Web sitesi üzerinden iletişime gecebilirsiniz</source>
        <translation>You can contact us through the web site</translation>
    </message>
    <message>
        <source>Kalvenaya Oy Ver</source>
        <translation>Rate Kalvena</translation>
    </message>
    <message>
        <source>İletişim için %1 adresini kullanabilirsiniz</source>
        <translation>Write to %1 to get in touch</translation>
    </message>
    <message>
        <source>Web sitemiz:</source>
        <translation>Our web site:</translation>
    </message>
</context>
<context>
    <name>AjandamListPage</name>
    <message>
        <source>Yeniden Dene</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Ajanda Kaydı Bulunmamaktadır</source>
        <translation>No agenda entries</translation>
    </message>
    <message>
        <source>Acıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Başlık veya açıklamada ara</source>
        <translation>Search titles and descriptions</translation>
    </message>
    <message>
        <source>Ajandam</source>
        <translation>My Agenda</translation>
    </message>
</context>
<context>
    <name>AjandamListPageState</name>
    <message>
        <source> Gün
   Kaldı</source>
        <translation> days
   left</translation>
    </message>
    <message>
        <source>Ajanda kayıtları getirilemedi: </source>
        <translation>Could not load the agenda: </translation>
    </message>
    <message>
        <source>Veriler getirilemedi. Lütfen tekrar deneyiniz.</source>
        <translation>Could not load the data. Please try again.</translation>
    </message>
    <message>
        <source>Onayla</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Bu ajanda kaydını silmek istiyor musunuz?</source>
        <translation>Do you want to delete this agenda entry?</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Yes</translation>
    </message>
    <message numerus="yes">
        <source>%1 Gün
   Kaldı</source>
        <translation>
            <numerusform>%1 day
   left</numerusform>
            <numerusform>%1 days
   left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AjandamListTileCard</name>
    <message>
        <source>Tarihe</source>
        <translation>Until date</translation>
    </message>
</context>
<context>
    <name>AkaryakitPage</name>
    <message>
        <source>Tarih Aralığı Sec</source>
        <translation>Select Date Range</translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Fiyatları Excel dosyası olarak dışa aktar</source>
        <translation>Export the prices as an Excel file</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Fiyat kaydı bulunamamaktadır. tarih aralığını değiştirip tekrar deneyiniz</source>
        <translation>No prices found. Change the date range and try again</translation>
    </message>
    <message>
        <source>Akaryakıt</source>
        <translation>Fuel Prices</translation>
    </message>
</context>
<context>
    <name>AkaryakitPageState</name>
    <message>
        <source>Baslangic Tarihi: </source>
        <translation>Start Date: </translation>
    </message>
    <message>
        <source>İl Seciniz</source>
        <translation>Select Province</translation>
    </message>
    <message>
        <source>İlçe Seciniz</source>
        <translation>Select District</translation>
    </message>
    <message>
        <source>Tarih aralılığınız Boş Lütfen Tarih Aralığı Seciniz</source>
        <translation>No date range selected. Please select a date range</translation>
    </message>
    <message>
        <source>Veri Bekleniyor...</source>
        <translation>Waiting for data...</translation>
    </message>
    <message>
        <source>Getir</source>
        <translation>Fetch</translation>
    </message>
    <message>
        <source>Veriler getirilemedi. Lütfen tekrar deneyiniz.</source>
        <translation>Could not load the data. Please try again.</translation>
    </message>
    <message>
        <source>Fiyatları Dışa Aktar</source>
        <translation>Export Prices</translation>
    </message>
</context>
<context>
    <name>AraclarimListPage</name>
    <message>
        <source>Aracınız Bulunmamaktadır.</source>
        <translation>You have no vehicles.</translation>
    </message>
    <message>
        <source>Araçlarınız getirilemedi.</source>
        <translation>Could not load your vehicles.</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Araçları Excel dosyası olarak dışa aktar</source>
        <translation>Export the vehicles as an Excel file</translation>
    </message>
    <message>
        <source>PDF Raporu</source>
        <translation>PDF Report</translation>
    </message>
    <message>
        <source>Araç raporunu PDF olarak kaydet</source>
        <translation>Save the vehicle report as PDF</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Plaka, marka veya notta ara</source>
        <translation>Search plates, makes and notes</translation>
    </message>
    <message>
        <source>Araclarım</source>
        <translation>My Vehicles</translation>
    </message>
</context>
<context>
    <name>AraclarimListPageState</name>
    <message>
        <source>Araçlarınız getirilemedi. Bağlantınızı kontrol edip yeniden deneyiniz.</source>
        <translation>Could not load your vehicles. Check your connection and try again.</translation>
    </message>
    <message>
        <source>Onayla</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Aracı silmek istediğinize eminmisiniz?</source>
        <translation>Are you sure you want to delete this vehicle?</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Araçları Dışa Aktar</source>
        <translation>Export Vehicles</translation>
    </message>
    <message>
        <source>Araç Raporu</source>
        <translation>Vehicle Report</translation>
    </message>
</context>
<context>
    <name>CalcTitleBar</name>
    <message>
        <source>Geri</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>CalculatorPage</name>
    <message>
        <source>Hesap Makinası</source>
        <translation>Calculator</translation>
    </message>
</context>
<context>
    <name>CalculatorPageState</name>
    <message>
        <source>SİL</source>
        <translation>DEL</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>İşaret değiştir</source>
        <translation>Change sign</translation>
    </message>
    <message>
        <source>Yüzde</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Bölü</source>
        <translation>Divided by</translation>
    </message>
    <message>
        <source>Çarpı</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Eksi</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Artı</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Nokta</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Eşittir</source>
        <translation>Equals</translation>
    </message>
</context>
<context>
    <name>CalendarState</name>
    <message>
        <source>Başlangıç</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Bitiş</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Tarih seçilmedi</source>
        <translation>No date selected</translation>
    </message>
    <message>
        <source>Tarih aralığı seçin</source>
        <translation>Select a date range</translation>
    </message>
    <message>
        <source>Tarih seçin</source>
        <translation>Select a date</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CarDialogState</name>
    <message>
        <source>Çıkış</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tarihi Onayla</source>
        <translation>Confirm Date</translation>
    </message>
    <message>
        <source>Yılı</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Eklenemedi</source>
        <translation>Could not add</translation>
    </message>
</context>
<context>
    <name>CarForm</name>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Plaka</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Muayene Tarihi</source>
        <translation>Inspection Date</translation>
    </message>
    <message>
        <source>Sigorta Bitiş Tarihi</source>
        <translation>Insurance Expiry Date</translation>
    </message>
    <message>
        <source>Egsoz Tarihi</source>
        <translation>Emissions Test Date</translation>
    </message>
    <message>
        <source>Kasko Bitiş Tarihi</source>
        <translation>Comprehensive Insurance Expiry Date</translation>
    </message>
    <message>
        <source>Arac Bakım Tarihi</source>
        <translation>Service Date</translation>
    </message>
    <message>
        <source>Bakım Yapılan Km</source>
        <translation>Km at Service</translation>
    </message>
    <message>
        <source>Deponu Kaça Doldurdun ₺</source>
        <translation>Cost of Filling the Tank ₺</translation>
    </message>
    <message>
        <source>Depo ile Kac Km Gittin</source>
        <translation>Km Driven on That Tank</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Bakımda Su işlemler yapıldı. vs</source>
        <translation>Work done at the service, etc.</translation>
    </message>
    <message>
        <source>Marka</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Yakıt</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Yılı</source>
        <translation>Year</translation>
    </message>
</context>
<context>
    <name>CategoriesTab</name>
    <message>
        <source>Kategoriler getirilemedi.</source>
        <translation>Could not load the categories.</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Try Again</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>Veri Yok</source>
        <translation>No Data</translation>
    </message>
</context>
<context>
    <name>DescriptionField</name>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Bakımda Su işlemler yapıldı. vs</source>
        <translation>Work done at the service, etc.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>DrawerItemRow</name>
    <message>
        <source>Açık sayfa</source>
        <translation>Open page</translation>
    </message>
</context>
<context>
    <name>DueDates</name>
    <message>
        <source>Muayene</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Sigorta</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <source>Egsoz</source>
        <translation>Emissions</translation>
    </message>
    <message>
        <source>Kasko</source>
        <translation>Full Cover</translation>
    </message>
    <message>
        <source>İhale</source>
        <translation>Tender</translation>
    </message>
</context>
<context>
    <name>DueStripState</name>
    <message numerus="yes">
        <source>%n tarih yaklaşıyor</source>
        <translation>
            <numerusform>%n date coming up</numerusform>
            <numerusform>%n dates coming up</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DynamicFieldsBloc</name>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DynamicFieldsPage</name>
    <message>
        <source>Sınır Değer Hesapla</source>
        <translation>Limit Value Calculation</translation>
    </message>
    <message>
        <source>Teklif Ekle</source>
        <translation>Add Bid</translation>
    </message>
    <message>
        <source>Hesabı Göster</source>
        <translation>Show Calculation</translation>
    </message>
</context>
<context>
    <name>DynamicFieldsPageState</name>
    <message>
        <source>Yaklasik Maliyet:</source>
        <translation>Estimated Cost:</translation>
    </message>
    <message>
        <source>Firma Adı:</source>
        <translation>Company Name:</translation>
    </message>
    <message>
        <source>Yaklasık Maliyet</source>
        <translation>Estimated Cost</translation>
    </message>
    <message>
        <source>. Firma</source>
        <translation>. Company</translation>
    </message>
    <message>
        <source>Tutar:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Tutar</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Hesapla</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Veri Gir</source>
        <translation>Enter Data</translation>
    </message>
</context>
<context>
    <name>EditCarDialogBoxState</name>
    <message>
        <source>Düzenle</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Araciniz</source>
        <translation>Your vehicle</translation>
    </message>
    <message>
        <source>Muayene Bitiş Tarihi</source>
        <translation>Inspection Expiry Date</translation>
    </message>
    <message>
        <source>Sigorta Bitiş Tarihi</source>
        <translation>Insurance Expiry Date</translation>
    </message>
    <message>
        <source>Egsoz Bitiş Tarihi</source>
        <translation>Emissions Test Expiry Date</translation>
    </message>
    <message>
        <source>Bakım Tarihi</source>
        <translation>Service Date</translation>
    </message>
    <message>
        <source>Yakıt</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Kasko Tarihi</source>
        <translation>Comprehensive Insurance Date</translation>
    </message>
    <message>
        <source>Duzenlendi</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>EnUcuzListesi</name>
    <message>
        <source>En ucuz (%1)</source>
        <translation>Cheapest (%1)</translation>
    </message>
</context>
<context>
    <name>FeaturedCategoryList</name>
    <message>
        <source>Yazılar getirilemedi.</source>
        <translation>Could not load the posts.</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Bu kategoride yazı yok</source>
        <translation>No posts in this category</translation>
    </message>
</context>
<context>
    <name>FieldsWidget</name>
    <message>
        <source>Ad Giriniz...</source>
        <translation>Enter a name...</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>%1. firmayı sil</source>
        <translation>Delete company %1</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Excel çalışma kitabı (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Dışa aktarma iptal edildi; dosya kaydedilmedi.</source>
        <translation>Export cancelled; no file was saved.</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Dosya kaydedilemedi: %1</source>
        <translation>Could not save the file: %1</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Listede ara</source>
        <translation>Search the list</translation>
    </message>
    <message>
        <source>Eşleşen kayıt yok</source>
        <translation>No matches</translation>
    </message>
    <message>
        <source>Aramayı kapat</source>
        <translation>Close search</translation>
    </message>
    <message numerus="yes">
        <source>%n kayıt</source>
        <translation>
            <numerusform>%n found</numerusform>
            <numerusform>%n found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FiyatGrafigi</name>
    <message>
        <source>KDV dahil</source>
        <translation>VAT included</translation>
    </message>
    <message>
        <source>Grafikte gösterilecek fiyat yok</source>
        <translation>No prices to show in the chart</translation>
    </message>
    <message>
        <source>Fiyatı görmek için çizginin üzerine gelin ya da ok tuşlarını kullanın</source>
        <translation>Hover over a line or use the arrow keys to see a price</translation>
    </message>
</context>
<context>
    <name>FiyatSatiri</name>
    <message>
        <source>KDVsiz</source>
        <translation>Excl. VAT</translation>
    </message>
    <message>
        <source>KDVli</source>
        <translation>With VAT</translation>
    </message>
    <message>
        <source>Bitiş Tarihi</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Ayrıntıları gizle</source>
        <translation>Hide details</translation>
    </message>
    <message>
        <source>Ayrıntıları göster</source>
        <translation>Show details</translation>
    </message>
</context>
<context>
    <name>Gosterim</name>
    <message>
        <source>Veri Yok</source>
        <translation>No Data</translation>
    </message>
</context>
<context>
    <name>HaberAnaPage</name>
    <message>
        <source>Haber/Duyuru</source>
        <translation>News</translation>
    </message>
</context>
<context>
    <name>HaberDuyuru</name>
    <message>
        <source>Haber/Duyuru</source>
        <translation>News</translation>
    </message>
</context>
<context>
    <name>HatirlatmaAyarlariPage</name>
    <message>
        <source>Hatırlatma Ayarları</source>
        <translation>Reminder Settings</translation>
    </message>
    <message>
        <source>Masaüstü bildirimleri</source>
        <translation>Desktop notifications</translation>
    </message>
    <message>
        <source>Ne zaman hatırlatılsın?</source>
        <translation>When should we remind you?</translation>
    </message>
    <message>
        <source>Uygulama kapalıyken her gün denetle</source>
        <translation>Check every day while the app is closed</translation>
    </message>
    <message>
        <source>Takvim dosyasını güncel tut</source>
        <translation>Keep the calendar file up to date</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>HatirlatmaAyarlariPageState</name>
    <message>
        <source>Günün kendisinde</source>
        <translation>On the day</translation>
    </message>
    <message>
        <source>Günlük denetim kurulamadı.</source>
        <translation>Could not set up the daily check.</translation>
    </message>
    <message>
        <source>Günlük denetim kaldırılamadı.</source>
        <translation>Could not remove the daily check.</translation>
    </message>
    <message>
        <source>Dosya yolu kopyalandı</source>
        <translation>File path copied</translation>
    </message>
    <message numerus="yes">
        <source>%n gün önce</source>
        <translation>
            <numerusform>%n day before</numerusform>
            <numerusform>%n days before</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HesapPaneli</name>
    <message>
        <source>Hesabın Adımları</source>
        <translation>Calculation Steps</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Hesaplama</name>
    <message>
        <source>Yol katsayısı (R)</source>
        <translation>Road factor (R)</translation>
    </message>
    <message>
        <source>Mesafe katsayısı (F)</source>
        <translation>Distance factor (F)</translation>
    </message>
    <message>
        <source>K 10 km ya da daha uzun, sabit değer</source>
        <translation>K 10 km or longer, fixed value</translation>
    </message>
    <message>
        <source>Günlük maliyet</source>
        <translation>Daily cost</translation>
    </message>
    <message>
        <source>Güzergah maliyeti</source>
        <translation>Route cost</translation>
    </message>
    <message>
        <source>günlük maliyet × N = %1 × %2</source>
        <translation>daily cost × N = %1 × %2</translation>
    </message>
    <message>
        <source>Yıllık maliyet</source>
        <translation>Yearly cost</translation>
    </message>
    <message>
        <source>D × güzergah maliyeti = %1 × %2</source>
        <translation>D × route cost = %1 × %2</translation>
    </message>
    <message>
        <source>Asfalt Yol</source>
        <translation>Asphalt Road</translation>
    </message>
    <message>
        <source>Kar Yağışlı Yol</source>
        <translation>Snowy Road</translation>
    </message>
    <message>
        <source>Dağlık, Eğimli Yol</source>
        <translation>Mountain, Steep Road</translation>
    </message>
    <message>
        <source>Dağlık+Eğimli+ Kar Yağışlı Yol</source>
        <translation>Mountain+Steep+ Snowy Road</translation>
    </message>
    <message>
        <source>Stabilize Yol</source>
        <translation>Gravel Road</translation>
    </message>
    <message>
        <source>Stabilize Kar Yağışlı Yol</source>
        <translation>Gravel Snowy Road</translation>
    </message>
    <message>
        <source>Stabilize Dağlık, Eğimli Yol</source>
        <translation>Gravel Mountain, Steep Road</translation>
    </message>
    <message>
        <source>Stab. Dağ+Eğim+ Kar Yağış Yol</source>
        <translation>Gravel Mount.+Steep+ Snowy Rd</translation>
    </message>
    <message>
        <source>Toprak Yol</source>
        <translation>Dirt Road</translation>
    </message>
    <message>
        <source>Toprak Kar Yağışlı Yol</source>
        <translation>Dirt Snowy Road</translation>
    </message>
    <message>
        <source>Toprak Dağlık, Eğimli Yol</source>
        <translation>Dirt Mountain, Steep Road</translation>
    </message>
    <message>
        <source>Topr. Dağ.+Eğim+ Kar Yağ. Yol</source>
        <translation>Dirt Mount.+Steep+ Snowy Rd</translation>
    </message>
</context>
<context>
    <name>HesaplamaLeftPane</name>
    <message>
        <source>Yol Katsayisi</source>
        <translation>Road Factor</translation>
    </message>
    <message>
        <source>Araç Katsayısı</source>
        <translation>Vehicle Factor</translation>
    </message>
    <message>
        <source>Asgari Ücret</source>
        <translation>Minimum Wage</translation>
    </message>
    <message>
        <source>KDVsiz Mozot</source>
        <translation>Diesel excl. VAT</translation>
    </message>
    <message>
        <source>Toplam Gün</source>
        <translation>Total Days</translation>
    </message>
    <message>
        <source>Araç Sayisi</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Asfalt Km</source>
        <translation>Asphalt Km</translation>
    </message>
    <message>
        <source>Stabilize Km</source>
        <translation>Gravel Km</translation>
    </message>
    <message>
        <source>Toprak Km</source>
        <translation>Dirt Km</translation>
    </message>
    <message>
        <source>Rehber Ekle</source>
        <translation>Add Guide</translation>
    </message>
    <message>
        <source>R Gün</source>
        <translation>Guide Days</translation>
    </message>
    <message>
        <source>Araç Sayısı</source>
        <translation>Number of Vehicles</translation>
    </message>
    <message>
        <source>Hesapla</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Gunluk Maliyet</source>
        <translation>Daily Cost</translation>
    </message>
    <message>
        <source>Guzergah maliyet</source>
        <translation>Route Cost</translation>
    </message>
    <message>
        <source>Yıllık Maliyet</source>
        <translation>Yearly Cost</translation>
    </message>
    <message>
        <source>Hesabı Göster</source>
        <translation>Show Calculation</translation>
    </message>
    <message>
        <source>Rehber</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Gunluk Ücreti</source>
        <translation>Daily Fee</translation>
    </message>
    <message>
        <source>Toplam Ücret</source>
        <translation>Total Fee</translation>
    </message>
    <message>
        <source>Yıllık Ücret</source>
        <translation>Yearly Fee</translation>
    </message>
</context>
<context>
    <name>HesaplamaPage</name>
    <message>
        <source>Maliyet Hesaplama</source>
        <translation>Cost Calculation</translation>
    </message>
    <message>
        <source>Asfalt Kat</source>
        <translation>Asphalt Factor</translation>
    </message>
    <message>
        <source>Stabilize Kat</source>
        <translation>Gravel Factor</translation>
    </message>
    <message>
        <source>Toprak Kat</source>
        <translation>Dirt Factor</translation>
    </message>
    <message>
        <source>Asgari ücret</source>
        <translation>Minimum wage</translation>
    </message>
    <message>
        <source>Arac kat</source>
        <translation>Vehicle factor</translation>
    </message>
    <message>
        <source>Gün Sayisi</source>
        <translation>Number of Days</translation>
    </message>
    <message>
        <source>Mazot Ücreti</source>
        <translation>Diesel Price</translation>
    </message>
</context>
<context>
    <name>HesaplamaPageState</name>
    <message>
        <source> Gün</source>
        <translation> days</translation>
    </message>
    <message>
        <source> Arac</source>
        <translation> vehicles</translation>
    </message>
    <message>
        <source> Rehber</source>
        <translation> guides</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Çıkış Yap</source>
        <translation>Sign Out</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>İlanlar</source>
        <translation>Ads</translation>
    </message>
    <message>
        <source>Hesap Makinası</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>İlan Gonder</source>
        <translation>Post an Ad</translation>
    </message>
    <message>
        <source>Anasayfa</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>HomePageState</name>
    <message>
        <source>Maliyet</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Profilim</source>
        <translation>My Profile</translation>
    </message>
    <message>
        <source>Yakıt Hesap</source>
        <translation>Fuel Cost</translation>
    </message>
    <message>
        <source>Sınır Değer</source>
        <translation>Limit Value</translation>
    </message>
    <message>
        <source>İlanlar</source>
        <translation>Ads</translation>
    </message>
    <message>
        <source>Dorumak</source>
        <translation>Dorumak</translation>
    </message>
    <message>
        <source> 
 HOŞGELDİNİZ!</source>
        <translation> 
 WELCOME!</translation>
    </message>
</context>
<context>
    <name>HomeState</name>
    <message>
        <source>Anasayfa</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>İhaleler</source>
        <translation>Tenders</translation>
    </message>
    <message>
        <source>Akaryakıt</source>
        <translation>Fuel Prices</translation>
    </message>
    <message>
        <source>Araclarım</source>
        <translation>My Vehicles</translation>
    </message>
    <message>
        <source>Ajandam</source>
        <translation>My Agenda</translation>
    </message>
    <message>
        <source>İlanlarim</source>
        <translation>My Ads</translation>
    </message>
    <message>
        <source>Haber/Duyuru</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Hakkında</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Yaklaşan Tarihler</source>
        <translation>Upcoming Dates</translation>
    </message>
    <message>
        <source>Onayla</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Çıkış Yapmak İstediğinize Eminmisiniz?</source>
        <translation>Are you sure you want to sign out?</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Öne Çıkanlar</source>
        <translation>Featured</translation>
    </message>
    <message>
        <source>Son Eklenenler</source>
        <translation>Latest</translation>
    </message>
</context>
<context>
    <name>IconButton</name>
    <message>
        <source>Geri</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Kopyala</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Önceki</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Sonraki</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Gönder</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Anasayfa</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Kategoriler</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Hatırlatma Ayarları</source>
        <translation>Reminder Settings</translation>
    </message>
</context>
<context>
    <name>IhaleKarti</name>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Kurum</source>
        <translation>Institution</translation>
    </message>
    <message>
        <source>Detaylı İncele</source>
        <translation>View in detail</translation>
    </message>
    <message>
        <source> Detay</source>
        <translation> Details</translation>
    </message>
    <message>
        <source>Takibe Al</source>
        <translation>Follow</translation>
    </message>
    <message>
        <source>İhale ayrıntıları</source>
        <translation>Tender details</translation>
    </message>
    <message>
        <source>Ayrıntıları gizle</source>
        <translation>Hide details</translation>
    </message>
    <message>
        <source>Ayrıntıları göster</source>
        <translation>Show details</translation>
    </message>
</context>
<context>
    <name>IhalelerPage</name>
    <message>
        <source>Hepsi</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Tarih Aralığı Sec</source>
        <translation>Select Date Range</translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>İhaleleri Excel dosyası olarak dışa aktar</source>
        <translation>Export the tenders as an Excel file</translation>
    </message>
    <message>
        <source>İhale kaydı bulunamamaktadır. tarih aralığını değiştirip tekrar deneyiniz</source>
        <translation>No tenders found. Change the date range and try again</translation>
    </message>
    <message>
        <source>Başlık veya açıklamada ara</source>
        <translation>Search titles and descriptions</translation>
    </message>
    <message>
        <source>İhaleler</source>
        <translation>Tenders</translation>
    </message>
</context>
<context>
    <name>IhalelerPageState</name>
    <message>
        <source>İhale Tarihi: </source>
        <translation>Tender Date: </translation>
    </message>
    <message>
        <source>İl Seciniz</source>
        <translation>Select Province</translation>
    </message>
    <message>
        <source>Tarih aralılığınız Boş Lütfen Tarih Aralığı Seciniz</source>
        <translation>No date range selected. Please select a date range</translation>
    </message>
    <message>
        <source>Veri Bekleniyor...</source>
        <translation>Waiting for data...</translation>
    </message>
    <message>
        <source>Getir</source>
        <translation>Fetch</translation>
    </message>
    <message>
        <source>Veriler getirilemedi. Lütfen tekrar deneyiniz.</source>
        <translation>Could not load the data. Please try again.</translation>
    </message>
    <message>
        <source>Ajandanıza eklendi</source>
        <translation>Added to your agenda</translation>
    </message>
    <message>
        <source>Bu ilan daha önce ajandanıza eklenmiş</source>
        <translation>This tender is already in your agenda</translation>
    </message>
    <message>
        <source>Yanlış gien birseyler var</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <source>İhaleleri Dışa Aktar</source>
        <translation>Export Tenders</translation>
    </message>
</context>
<context>
    <name>IlSecimiSayfasi</name>
    <message>
        <source>İl Seciniz</source>
        <translation>Select Province</translation>
    </message>
</context>
<context>
    <name>IlanCard</name>
    <message>
        <source>Arac Bilgileri</source>
        <translation>Vehicle Details</translation>
    </message>
    <message>
        <source>Yer</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Tarih/Saat</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Düşünülen Ücret</source>
        <translation>Expected Fee</translation>
    </message>
    <message>
        <source>Oluşturtulma Tarihi</source>
        <translation>Created On</translation>
    </message>
    <message>
        <source>İletişim Bilgileri</source>
        <translation>Contact Details</translation>
    </message>
    <message>
        <source>İletişim</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Ayrıntıları gizle</source>
        <translation>Hide details</translation>
    </message>
    <message>
        <source>Ayrıntıları göster</source>
        <translation>Show details</translation>
    </message>
</context>
<context>
    <name>IlanGonderPage</name>
    <message>
        <source>İlan Gonder</source>
        <translation>Post an Ad</translation>
    </message>
    <message>
        <source>Mahalle</source>
        <translation>Neighbourhood</translation>
    </message>
    <message>
        <source>Düşünülen Ücret</source>
        <translation>Expected Fee</translation>
    </message>
    <message>
        <source>Görüşürlür ₺</source>
        <translation>Negotiable ₺</translation>
    </message>
    <message>
        <source>Başlık</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>İş arıyorum</source>
        <translation>Looking for work</translation>
    </message>
</context>
<context>
    <name>IlanGonderPageState</name>
    <message>
        <source>İl Seciniz</source>
        <translation>Select Province</translation>
    </message>
    <message>
        <source>İlçe Seciniz</source>
        <translation>Select District</translation>
    </message>
    <message>
        <source>İl ilce mahalle!</source>
        <translation>Province, district, neighbourhood!</translation>
    </message>
    <message>
        <source>Başlık Boş gecilemez!</source>
        <translation>Title cannot be empty!</translation>
    </message>
    <message>
        <source>Acıklama Boş gecilemez</source>
        <translation>Description cannot be empty</translation>
    </message>
    <message>
        <source>İlan gönderildi. Onaylanınca yayına alınacaktır. anasayfaya dönebilirsiniz</source>
        <translation>Ad sent. It will be published once approved. You can go back to the home page</translation>
    </message>
    <message>
        <source>Tarih Aralığı Secin</source>
        <translation>Select Date Range</translation>
    </message>
    <message>
        <source>Gidiş</source>
        <translation>Outbound</translation>
    </message>
    <message>
        <source>Donüs</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Gonderildi</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Gonder</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>IlanKategori</name>
    <message>
        <source>Aracıma
iş arıyorum</source>
        <translation>Work wanted
for my vehicle</translation>
    </message>
    <message>
        <source>İşime
Arac arıyorum</source>
        <translation>Vehicle wanted
for my job</translation>
    </message>
    <message>
        <source>Aracıma
Soför arıyorum</source>
        <translation>Driver wanted
for my vehicle</translation>
    </message>
    <message>
        <source>Soforüm
iş arıyorum</source>
        <translation>Driver
looking for work</translation>
    </message>
</context>
<context>
    <name>IlanPage</name>
    <message>
        <source>Yeniden Dene</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Veriler Yükleniyor</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>İlan başlığında veya bilgilerinde ara</source>
        <translation>Search ad titles and details</translation>
    </message>
    <message>
        <source>İlanlar</source>
        <translation>Ads</translation>
    </message>
</context>
<context>
    <name>IlanPageState</name>
    <message>
        <source>Tüm İller</source>
        <translation>All Provinces</translation>
    </message>
    <message>
        <source>Bu Kategoride İlan bulunmamaktadır.</source>
        <translation>There are no ads in this category.</translation>
    </message>
    <message>
        <source>İlanlar getirilemedi: </source>
        <translation>Could not load the ads: </translation>
    </message>
    <message>
        <source>Veriler getirilemedi. Lütfen tekrar deneyiniz.</source>
        <translation>Could not load the data. Please try again.</translation>
    </message>
    <message>
        <source>Veri Bekleniyor...</source>
        <translation>Waiting for data...</translation>
    </message>
    <message>
        <source>Veri Yükleniyor...</source>
        <translation>Loading data...</translation>
    </message>
    <message>
        <source>Veri Yükleniyor</source>
        <translation>Loading data</translation>
    </message>
    <message>
        <source>Kullanıcı Bilgileri</source>
        <translation>User Details</translation>
    </message>
    <message>
        <source>İlanlar Yükleniyor...</source>
        <translation>Loading ads...</translation>
    </message>
    <message>
        <source>Getir</source>
        <translation>Fetch</translation>
    </message>
</context>
<context>
    <name>IlanRows</name>
    <message>
        <source>Acıklama: </source>
        <translation>Description: </translation>
    </message>
</context>
<context>
    <name>IlanlarListTileCard</name>
    <message>
        <source>Onaylı</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Onaysız</source>
        <translation>Not approved</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>IlanlarimListPage</name>
    <message>
        <source>İlanlarınız getirilemedi: %1</source>
        <translation>Could not load your ads: %1</translation>
    </message>
    <message>
        <source>İlanınız Bulunmamaktadır</source>
        <translation>You have no ads</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>İlanlarim</source>
        <translation>My Ads</translation>
    </message>
</context>
<context>
    <name>IlanlarimListPageState</name>
    <message>
        <source>İlanlarınız getirilemedi.</source>
        <translation>Could not load your ads.</translation>
    </message>
    <message>
        <source>Onayla</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>İlanı silmek istediğinize eminmisiniz?</source>
        <translation>Are you sure you want to delete this ad?</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>IlceSecmeSayfasi</name>
    <message>
        <source>İlçe Seciniz</source>
        <translation>Select District</translation>
    </message>
</context>
<context>
    <name>ItemDetailsDialogBox</name>
    <message>
        <source>İLAN SAHİBİ</source>
        <translation>ADVERTISER</translation>
    </message>
</context>
<context>
    <name>ItemDetailsDialogBoxState</name>
    <message>
        <source>!Bilgiler gönderilemedi</source>
        <translation>!Could not send your details</translation>
    </message>
    <message>
        <source>Kopyalandı</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Bağlantı açılamadı</source>
        <translation>Could not open the link</translation>
    </message>
    <message>
        <source>İlgilendiğini İlet</source>
        <translation>Say You&apos;re Interested</translation>
    </message>
    <message>
        <source>Bilgiler Gonderildi</source>
        <translation>Details Sent</translation>
    </message>
</context>
<context>
    <name>KeptBanner</name>
    <message>
        <source>Yeniden Dene</source>
        <translation>Try Again</translation>
    </message>
</context>
<context>
    <name>KeptNotice</name>
    <message>
        <source>Çevrimdışı: %1 itibarıyla kayıtlı veriler gösteriliyor</source>
        <translation>Offline: showing data saved on %1</translation>
    </message>
    <message>
        <source>Son güncelleme: %1</source>
        <translation>Last updated: %1</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Dil</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Yeni dil, uygulama yeniden başlatıldığında gösterilir.</source>
        <translation>The new language is shown the next time the app starts.</translation>
    </message>
</context>
<context>
    <name>ListHeading</name>
    <message>
        <source>Hepsi</source>
        <translation>All</translation>
    </message>
    <message>
        <source>%1: hepsi</source>
        <translation>%1: all</translation>
    </message>
</context>
<context>
    <name>ListTileCard</name>
    <message>
        <source>Sigorta</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <source>Mauyene</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Egsoz</source>
        <translation>Emissions</translation>
    </message>
    <message>
        <source>Kasko</source>
        <translation>Full Cover</translation>
    </message>
    <message>
        <source>Bakım</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Giden Km</source>
        <translation>Km Driven</translation>
    </message>
    <message>
        <source>Km Yakan</source>
        <translation>Per Km</translation>
    </message>
    <message>
        <source>Arac Notu</source>
        <translation>Vehicle Note</translation>
    </message>
    <message>
        <source>Y.Odenen</source>
        <translation>Fuel Paid</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Mail/Kullaniciadi</source>
        <translation>Email/Username</translation>
    </message>
    <message>
        <source>ornek@alanadi.com</source>
        <translation>example@domain.com</translation>
    </message>
    <message>
        <source>Parola</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Giriş Yap</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <source>Ücretsiz Üye Ol</source>
        <translation>Sign Up Free</translation>
    </message>
    <message>
        <source>Şifremi Yenile</source>
        <translation>Reset My Password</translation>
    </message>
    <message>
        <source>Üyelik Girişi</source>
        <translation>Member Sign-In</translation>
    </message>
</context>
<context>
    <name>LoginPageState</name>
    <message>
        <source>Kullanıcı adı en az 3 karakter olmalıdır...</source>
        <translation>Username must be at least 3 characters...</translation>
    </message>
    <message>
        <source>Parola en az 6 karakter olmalıdır...</source>
        <translation>Password must be at least 6 characters...</translation>
    </message>
    <message>
        <source>Giriş yapılamadı. Bağlantınızı kontrol edip yeniden deneyiniz.</source>
        <translation>Could not sign in. Check your connection and try again.</translation>
    </message>
    <message>
        <source>Giriş Yapılamadı. Giriş Bilgilerini Kontrol ediniz</source>
        <translation>Could not sign in. Check your sign-in details</translation>
    </message>
    <message>
        <source>Giriş Başarılı</source>
        <translation>Signed in</translation>
    </message>
</context>
<context>
    <name>NewCarDialogBoxState</name>
    <message>
        <source>Araç Ekle</source>
        <translation>Add Vehicle</translation>
    </message>
    <message>
        <source>Marka</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Muayene Bitiş Tarihi</source>
        <translation>Inspection Expiry Date</translation>
    </message>
    <message>
        <source>Sigorta Bitiş Tarihi</source>
        <translation>Insurance Expiry Date</translation>
    </message>
    <message>
        <source>Egsoz Bitiş Tarihi</source>
        <translation>Emissions Test Expiry Date</translation>
    </message>
    <message>
        <source>Yağ Bakım Tarihi</source>
        <translation>Oil Service Date</translation>
    </message>
    <message>
        <source>Yakıt</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Model Boş gecilemez</source>
        <translation>Model cannot be empty</translation>
    </message>
    <message>
        <source>Plaka Boş gecilemez</source>
        <translation>Plate cannot be empty</translation>
    </message>
    <message>
        <source>Acıklama Boş gecilemez</source>
        <translation>Description cannot be empty</translation>
    </message>
    <message>
        <source>Kasko haric Tarihler boş gecilemez </source>
        <translation>All dates except comprehensive insurance are required</translation>
    </message>
    <message>
        <source>Kasko Bitiş Tarihi</source>
        <translation>Comprehensive Insurance Expiry Date</translation>
    </message>
    <message>
        <source>Eklendi</source>
        <translation>Added</translation>
    </message>
</context>
<context>
    <name>NewsFailure</name>
    <message>
        <source>Veriler getirilemedi. Lütfen tekrar deneyiniz.</source>
        <translation>Could not load the data. Please try again.</translation>
    </message>
</context>
<context>
    <name>PostsList</name>
    <message>
        <source>Bu kategoride yazı yok</source>
        <translation>No posts in this category</translation>
    </message>
    <message>
        <source>Yazılar getirilemedi.</source>
        <translation>Could not load the posts.</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Try Again</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Geri</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Profilim</source>
        <translation>My Profile</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>bugün</source>
        <translation>today</translation>
    </message>
    <message>
        <source>İhale tarihi</source>
        <translation>Tender date</translation>
    </message>
    <message>
        <source> tarihi</source>
        <translation> date</translation>
    </message>
    <message>
        <source> bugün</source>
        <translation> today</translation>
    </message>
    <message>
        <source> yaklaşıyor</source>
        <translation> is coming up</translation>
    </message>
    <message numerus="yes">
        <source>%n gün kaldı</source>
        <translation>
            <numerusform>%n day left</numerusform>
            <numerusform>%n days left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServiceError</name>
    <message>
        <source>Data Yüklenemedi???</source>
        <translation>Could not load the data???</translation>
    </message>
    <message>
        <source>Kayıt İşlemi yapılamadı???</source>
        <translation>Could not sign up???</translation>
    </message>
    <message>
        <source>Oturum açılmamış</source>
        <translation>Not signed in</translation>
    </message>
    <message>
        <source>Kayıt yapılamadı???</source>
        <translation>Could not save???</translation>
    </message>
</context>
<context>
    <name>ShortcutSheet</name>
    <message>
        <source>Sonraki / önceki öğe</source>
        <translation>Next / previous item</translation>
    </message>
    <message>
        <source>Enter, Boşluk</source>
        <translation>Enter, Space</translation>
    </message>
    <message>
        <source>Seçili düğmeyi kullan</source>
        <translation>Use the selected button</translation>
    </message>
    <message>
        <source>Menüde gezin</source>
        <translation>Move through the menu</translation>
    </message>
    <message>
        <source>Esc, Alt+Sol</source>
        <translation>Esc, Alt+Left</translation>
    </message>
    <message>
        <source>Geri dön, açık iletişim kutusunu kapat</source>
        <translation>Go back, close the open dialog</translation>
    </message>
    <message>
        <source>Menüdeki sayfayı aç</source>
        <translation>Open a page from the menu</translation>
    </message>
    <message>
        <source>Listeyi yeniden getir</source>
        <translation>Reload the list</translation>
    </message>
    <message>
        <source>Yeni kayıt ekle (araç, ilan)</source>
        <translation>Add a new entry (vehicle, ad)</translation>
    </message>
    <message>
        <source>Uygulamadan çık</source>
        <translation>Quit the app</translation>
    </message>
    <message>
        <source>Bu liste</source>
        <translation>This list</translation>
    </message>
    <message>
        <source>Klavye Kısayolları</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Listedeki kayıtlarda ara (plaka, başlık, açıklama)</source>
        <translation>Search the rows of a list (plate, title, description)</translation>
    </message>
</context>
<context>
    <name>SignupHeader</name>
    <message>
        <source>Üyelik</source>
        <translation>Membership</translation>
    </message>
</context>
<context>
    <name>SignupPage</name>
    <message>
        <source>Adınız</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>KullanciAdi</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Telefon No(İsteğe Bağlı)</source>
        <translation>Phone No. (Optional)</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>ornek@alanadi.com</source>
        <translation>example@domain.com</translation>
    </message>
    <message>
        <source>Şifreniz</source>
        <translation>Your password</translation>
    </message>
    <message>
        <source>Sozleşmeyi Onaylıyorum</source>
        <translation>I accept the agreement</translation>
    </message>
    <message>
        <source> Detay</source>
        <translation> Details</translation>
    </message>
    <message>
        <source>Üye Ol</source>
        <translation>Sign Up</translation>
    </message>
    <message>
        <source>Üyelik Girişi</source>
        <translation>Member Sign-In</translation>
    </message>
    <message>
        <source>Sözleşme ayrıntıları</source>
        <translation>Agreement details</translation>
    </message>
</context>
<context>
    <name>SignupPageState</name>
    <message>
        <source>Adınız 3 karakterden küçük, 25 karakterden büyük olamaz </source>
        <translation>Your name must be between 3 and 25 characters</translation>
    </message>
    <message>
        <source>KullanciAdi 3 karakterden küçük, 25 karakterden büyük olamaz </source>
        <translation>Username must be between 3 and 25 characters</translation>
    </message>
    <message>
        <source>email en az 4 karakter olmalıdır...</source>
        <translation>Email must be at least 4 characters...</translation>
    </message>
    <message>
        <source>Şireniz3 karakterden küçük, 25 karakterden büyük olamaz </source>
        <translation>Your password must be between 3 and 25 characters</translation>
    </message>
    <message>
        <source>Kullanım sözleşmesini onaylayınız</source>
        <translation>Please accept the terms of use</translation>
    </message>
    <message>
        <source>Kayıt işlemi tamamlanamadı. Bağlantınızı kontrol edip yeniden deneyiniz.</source>
        <translation>Could not complete sign-up. Check your connection and try again.</translation>
    </message>
    <message>
        <source>Kayıt İşlemi Başarılı... </source>
        <translation>Signed up successfully... </translation>
    </message>
    <message>
        <source>Kayıt işlemi Yapılamadı... Lütfen daha sonra yeniden deneyiniz...</source>
        <translation>Could not sign up... Please try again later...</translation>
    </message>
</context>
<context>
    <name>SinirDeger</name>
    <message>
        <source>lütfen sayı giriniz.</source>
        <translation>please enter a number.</translation>
    </message>
    <message>
        <source>Yaklaşık maliyet (Y)</source>
        <translation>Estimated cost (Y)</translation>
    </message>
    <message>
        <source>. teklif</source>
        <translation>. bid</translation>
    </message>
    <message>
        <source>Alt sınır</source>
        <translation>Lower limit</translation>
    </message>
    <message>
        <source>0.6 × Y = 0.6 × </source>
        <translation>0.6 × Y = 0.6 × </translation>
    </message>
    <message>
        <source>Üst sınır</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source> — sınırlar içinde, ortalamaya katıldı</source>
        <translation> — within the limits, included in the average</translation>
    </message>
    <message>
        <source> — alt sınırın altında, ortalamaya katılmadı</source>
        <translation> — below the lower limit, left out of the average</translation>
    </message>
    <message>
        <source> — üst sınırın üstünde, ortalamaya katılmadı</source>
        <translation> — above the upper limit, left out of the average</translation>
    </message>
    <message>
        <source>Katılan teklif sayısı (n)</source>
        <translation>Bids counted (n)</translation>
    </message>
    <message>
        <source>Ortalama</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Katsayı (c)</source>
        <translation>Coefficient (c)</translation>
    </message>
    <message>
        <source>Sınır değer</source>
        <translation>Limit value</translation>
    </message>
    <message>
        <source>Küçükten büyüğe</source>
        <translation>Smallest to largest</translation>
    </message>
    <message>
        <source>Kazanan</source>
        <translation>Winner</translation>
    </message>
    <message>
        <source>sınır değerin üstündeki en küçük tutar, Y&apos;den küçük</source>
        <translation>the smallest amount above the limit value, below Y</translation>
    </message>
    <message>
        <source>Yok — sınır değerin üstündeki en küçük tutar Y&apos;den küçük değil</source>
        <translation>None — the smallest amount above the limit value is not below Y</translation>
    </message>
    <message>
        <source>Sınır Değer: </source>
        <translation>Limit Value: </translation>
    </message>
    <message>
        <source>Kazanan Yok</source>
        <translation>No Winner</translation>
    </message>
    <message>
        <source>Araç Kiralama	0.72</source>
        <translation>Vehicle Hire	0.72</translation>
    </message>
    <message>
        <source>Bilgisayar Sistemlerine Yönelik Hizmetler	0.87</source>
        <translation>Computer System Services	0.87</translation>
    </message>
    <message>
        <source>Mühendislik Hizmetleri	0.74</source>
        <translation>Engineering Services	0.74</translation>
    </message>
    <message>
        <source>Diğer Hizmetler	0.71</source>
        <translation>Other Services	0.71</translation>
    </message>
    <message>
        <source>Diğer Hizmetler	0.80</source>
        <translation>Other Services	0.80</translation>
    </message>
    <message>
        <source>Kazanan %1 ₺ teklif veren firmadır</source>
        <translation>The winner is the company that bid %1 ₺</translation>
    </message>
</context>
<context>
    <name>TenderChanges</name>
    <message>
        <source>Tarih değişti: %1 → %2</source>
        <translation>Date changed: %1 → %2</translation>
    </message>
    <message>
        <source>Açıklama değişti</source>
        <translation>Description changed</translation>
    </message>
</context>
<context>
    <name>ThemeChoice</name>
    <message>
        <source>Tema</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Koyu</source>
        <translation>Dark</translation>
    </message>
</context>
<context>
    <name>TimePickerDialog</name>
    <message>
        <source>Saat seçin</source>
        <translation>Select a time</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UrlLauncher</name>
    <message>
        <source>Bağlantı açılamadı</source>
        <translation>Could not open the link</translation>
    </message>
</context>
<context>
    <name>VehicleCard</name>
    <message>
        <source>Tarih Yok</source>
        <translation>No Date</translation>
    </message>
    <message>
        <source>Tarih Okunamadı</source>
        <translation>Unreadable Date</translation>
    </message>
    <message>
        <source> Krş</source>
        <translation> kuruş</translation>
    </message>
    <message numerus="yes">
        <source>%1 Gün
   Kaldı</source>
        <translation>
            <numerusform>%1 day
   left</numerusform>
            <numerusform>%1 days
   left</numerusform>
        </translation>
    </message>
    <message>
        <source>sigorta</source>
        <translation>insurance</translation>
    </message>
    <message>
        <source>muayene</source>
        <translation>inspection</translation>
    </message>
    <message>
        <source>egzoz</source>
        <translation>emissions test</translation>
    </message>
    <message>
        <source>kasko</source>
        <translation>comprehensive insurance</translation>
    </message>
    <message>
        <source>%1, %2 %3 gün geçti</source>
        <translation>%1, %2 %3 days overdue</translation>
    </message>
    <message>
        <source>%1, %2 %3 gün</source>
        <translation>%1, %2 in %3 days</translation>
    </message>
</context>
<context>
    <name>YakitHesaplamaPage</name>
    <message>
        <source>Yakıt Hesaplama</source>
        <translation>Fuel Cost Calculation</translation>
    </message>
    <message>
        <source>Yakıta Ödenen</source>
        <translation>Paid for Fuel</translation>
    </message>
    <message>
        <source>Yapılan KM</source>
        <translation>Km Driven</translation>
    </message>
    <message>
        <source>Hesapla</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Sıfırla</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>YakitHesaplamaPageState</name>
    <message>
        <source>Aracınızın KMdeki Yakıtı </source>
        <translation>Your vehicle&apos;s fuel cost per km </translation>
    </message>
</context>
<context>
    <name>YaklasanTarihlerPage</name>
    <message>
        <source>Yaklaşan Tarihler</source>
        <translation>Upcoming Dates</translation>
    </message>
    <message>
        <source>Takvime Aktar</source>
        <translation>Export to Calendar</translation>
    </message>
    <message>
        <source>Hatırlatma Ayarları</source>
        <translation>Reminder Settings</translation>
    </message>
    <message>
        <source>Bu aralıkta yaklaşan tarih bulunmamaktadır</source>
        <translation>No upcoming dates in this range</translation>
    </message>
    <message>
        <source>Tarihler getirilemedi.</source>
        <translation>Could not load the dates.</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Acıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>YaklasanTarihlerPageState</name>
    <message>
        <source>Veriler getirilemedi. Lütfen tekrar deneyiniz.</source>
        <translation>Could not load the data. Please try again.</translation>
    </message>
    <message>
        <source>30 gün</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>90 gün</source>
        <translation>90 days</translation>
    </message>
    <message>
        <source>Tümü</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Takvime Aktar</source>
        <translation>Export to Calendar</translation>
    </message>
    <message>
        <source>iCalendar dosyası (*.ics)</source>
        <translation>iCalendar file (*.ics)</translation>
    </message>
    <message>
        <source>Takvim dosyası kaydedildi.</source>
        <translation>Calendar file saved.</translation>
    </message>
    <message>
        <source>Takvim dosyası kaydedilemedi.</source>
        <translation>Could not save the calendar file.</translation>
    </message>
</context>
</TS>
