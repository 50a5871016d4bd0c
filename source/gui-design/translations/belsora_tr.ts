<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedekle</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamla</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ayarlamalar</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Testler</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Çıkış yap</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>Başlatma olayları</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zamanlama</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>Terazi</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Terazi bilgileri</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>Servis ve destek bilgileri</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>Terazi tanımlaması</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>Oturum açmış kullanıcı</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>Yazılım – OIML ile ilgili</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>Yazılım - Diğer</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Donanım</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>Son kullanıcı lisans sözleşmesi</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>Lisans bilgileri</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>Servis bilgileri</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>Servis destek iletişimi</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Servis talebi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreen</name>
    <message>
        <source>Leveling aid</source>
        <translation>Düzeçleme yardımı</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Kullanıcı yönetimi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Bakım</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Çıkış yap</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Teraziyi kilitle</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>Düzeçleme yardımı</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Bakım</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
</context>
<context>
    <name>BluetoothPairingConnectingDevicesScreenScreen</name>
    <message>
        <source>Connecting with the device, please wait...</source>
        <translation>Cihaza bağlanılıyor, lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Cihazlar aranıyor...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> numune</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> numune</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> tamamlandı</translation>
    </message>
</context>
<context>
    <name>DynamicWeighing_ResultView</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>Son kullanıcı lisans sözleşmesi</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>Lisans sözleşmesi her zaman Terazi bilgileri altında okunabilir.</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>Bir kopyası terazi ile birlikte teslim edilen belgelerde de bulunur.</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>Lisans sözleşmesinin koşullarını kabul ediyorum</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>numune</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>numune</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>Terazi</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Arayüzler</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>Cihazlar /
yazıcılar</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Hizmetler</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>Tartım / kalite</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Gönderme</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>Tarih / saat / dil</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Ekran / Glimbar / ses</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Ekran / ses</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>Ayarlama yapma</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Test yapma</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Uygulamaları yapılandırma</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Sonuçları iptal etme</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Geçmişi gösterme</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Kalite yönetimi</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Kullanıcı yönetimi</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>Etkin (tümü)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Grup adı</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>Atanan kullanıcılar</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>Etkinlik yetkileri</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Uygulamaları çalıştırma</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>Genel yapılandırma yetkileri</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 karakter - Benzersiz ad</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>Testten %n saat önce</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Kararlı</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Hemen</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>Otomatik, kararlı (sıfır hariç)</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>Otomatik, kararlı (sıfır dahil)</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>Otomatik, kararlı</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Sürekli</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>Sıfır hariç</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>Sıfır dahil</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Kablo bağlı değil</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Barkod okuyucu</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>İkinci ekran</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Ayak pedalı</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>İmleç konumuna ekle</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL hizmeti</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle terazisi</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232 dönüştürücü</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>USB-C</source>
        <translation>USB-C</translation>
    </message>
    <message>
        <source>600 bps</source>
        <translation>600 bps</translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation>1200 bps</translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation>2400 bps</translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation>4800 bps</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 bps</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 bps</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 bps</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 bps</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 bps</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Çift</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Tek</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Yok</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Yok</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation>RTS/CTS</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 bit</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorez komutları 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez komutları 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>BOŞLUK</translation>
    </message>
    <message>
        <source>CRLF</source>
        <translation>CRLF</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>CR</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>QZ-KVEL</source>
        <translation>QZ-KVEL</translation>
    </message>
    <message>
        <source>Classic balances</source>
        <translation>Klasik teraziler</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>Terazi ayarları</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Kullanıcı yönetimi</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Uygulama ayarları</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>Kalite ayarları</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Kendi</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Tartım</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>Parça sayma</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Yüzde tartımı</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formülasyon</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dinamik tartım</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Fark tartımı</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipet kontrolü</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrol tartımı</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>Serbest faktörle çarpma</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>Serbest faktörle bölme</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Rutin test</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>İstatistik</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Geri tartım</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Üretim</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Hassasiyet testi</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Tekrarlanabilirlik testi</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Eksantriklik testi</translation>
    </message>
    <message>
        <source>SanityCheck test</source>
        <translation>SanityCheck testi</translation>
    </message>
    <message>
        <source>KORB</source>
        <translation>KORB</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Harici ayarlama</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Dahili ayarlama</translation>
    </message>
    <message>
        <source>CFA</source>
        <translation>CFA</translation>
    </message>
    <message>
        <source>SrvExtCal</source>
        <translation>SrvExtCal</translation>
    </message>
    <message>
        <source>SrvIntCal</source>
        <translation>SrvIntCal</translation>
    </message>
    <message>
        <source>SrvLin3Cal</source>
        <translation>SrvLin3Cal</translation>
    </message>
    <message>
        <source>SrvLin5Cal</source>
        <translation>SrvLin5Cal</translation>
    </message>
    <message>
        <source>SrvStdCal</source>
        <translation>SrvStdCal</translation>
    </message>
    <message>
        <source>Brevolt test</source>
        <translation>Brevolt testi</translation>
    </message>
    <message>
        <source>Touch screen adjustment</source>
        <translation>Dokunmatik ekran ayarı</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>E-düzeçleme ayarı</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>Kalibrasyon motoru testi</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>Kullanıcı modunda Pive</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profil 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AcceptanceRangeSettingPresenter_C</name>
    <message>
        <source>Acceptance range in ± %</source>
        <translation>± % cinsinden kabul aralığı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>Tartım</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Sayma</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>Yüzde
tartımı</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>Formü-
lasyon</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>Dinamik
tartım</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>Fark
tartımı</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>Pipet
kontrolü</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>Kontrol
tartımı</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>Faktör
tartımı</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>İstatistik</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>Geri
tartım</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Hassasiyet</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>Tekrarlana-
bilirlik</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Eksantriklik</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Harici</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Dahili</translation>
    </message>
    <message>
        <source>External
(OFF)</source>
        <translation>Harici
(KAPALI)</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>Dahili
(KAPALI)</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Tümü KAPALI</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>Alan adı</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>Eski değer</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Yeni değer</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Tarih/saat</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Düzeç merkezleme ayarı yapıldı</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>Düzeç merkezleme ayarı geri alındı</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>Kullanıcı şifresi değiştirildi</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>Terazi fabrika ayarlarına sıfırlandı</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>Tarih/saat değiştirildi</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>Tarih ve saat biçimi değiştirildi</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>Tarih/saat biçimi</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Açılış</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>Kullanıcı oluşturuldu</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>Kullanıcı silindi</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>Kullanıcı değiştirildi</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KAPALI</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Atanan grup</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Kullanıcı dili</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyad</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Uygulamaları çalıştırma</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>Ayarlama yapma</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Test yapma</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Uygulamaları yapılandırma</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Geçmişi gösterme</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Sonuçları iptal etme</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Kalite yönetimi</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Kullanıcı yönetimi</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Geri tartım</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrol tartımı</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Sayma</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Fark tartımı</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dinamik tartım</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Faktör tartımı</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formülasyon</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Yüzde tartımı</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipet kontrolü</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Tartım</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>Grup değiştirildi</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Grup adı</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Ayarlama değiştirildi</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ayarlama</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Tartım profili</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>Ayarlama stratejisi</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Harici ayarlama</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Dahili ayarlama</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>&apos;As found&apos; testi</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>&apos;As left&apos; testi</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>Kontrol sınırı durumu</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrol sınırı</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Uyarı sınırı</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>Uyarı sınırı durumu</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Hata yönetimi</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planlama</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Sıcaklık değişiminden sonra başlat</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Düzeçlemeden sonra başlat</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Açılıştan sonra başlat</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>Planlama takvimi</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Başlangıç saati</translation>
    </message>
    <message>
        <source>state</source>
        <translation>durum</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Tercih edilen günler</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal ağırlık</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>Hata yönetimi durumu</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>Planlama durumu</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Planlama türü</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Bildirim</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Tercih edilen gün</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Günün tekrarı</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>Rutin test değiştirildi</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Rutin test</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Hassasiyet testi</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Dara kabı</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>Test noktası 1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>Test noktası 2 durumu</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>Test noktası 2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Tekrarlanabilirlik testi</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>Tekrar sayısı</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Eksantriklik testi</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>Test ağırlığı oluşturuldu</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test ağırlığı</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>Test ağırlığı silindi</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>Test ağırlığı değiştirildi</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>Test ağırlığı adı</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test ağırlığı ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Ağırlık seti ID</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Gerçek ağırlık</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>Sonraki kalibrasyon tarihi durumu</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Sonraki kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Test ağırlıkları</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>Tartım profili değiştirildi</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>Tartım profili %1 durumu</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profil adı</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>En küçük net ağırlık durumu</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>En küçük net ağırlık</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Tartım modu</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ortam</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Sıfır kayması telafisi</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Değer onayı</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Ekran okunabilirliği</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>Gösterge durumu</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Gösterge metni</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>Gösterge rengi</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>Kalibrasyon sertifikası durumu</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibrasyon sertifikası ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>Tarih ve saat değiştirildi</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>Kullanıcı yönetimi etkinleştirildi</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>Kullanıcı yönetimi devre dışı bırakıldı</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>Terazi rutin test tarafından kilitlendi</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>Terazi ayarlama tarafından kilitlendi</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>Terazi kullanıcı tarafından kilitlendi</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Terazi kilidi açıldı</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Düzeç merkezleme ayarı</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Terazi açılışı</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Tercih yok</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Birinci</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>İkinci</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Üçüncü</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Dördüncü</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>İki haftada bir</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>İki ayda bir</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Üç ayda bir</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Yılda iki kez</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yıllık</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Çok hızlı</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Hızlı ve güvenilir</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Güvenilir</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Çok güvenilir</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Ayarlama yok</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Evrensel</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dozajlama</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensör modu</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceOverviewPresenter_C</name>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fiziksel bağlantı</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bit/parite</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Veri akışı</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Durdurma biti</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Ürün adı</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Sıfır</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Dara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Gönder / başlat / devam et</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>İşlev</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB cihazı</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Cihaz türü</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum ağırlık sınıfı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>Fiziksel bağlantı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>Ayarlama stratejisi</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Ayarlama yok</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Harici ayarlama</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Dahili ayarlama</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>varsayılan</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Kontrol</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Uyarı</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>% cinsinden ± kontrol sınırı</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>% cinsinden ± uyarı sınırı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>Hata yönetimi</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>İşlev, ayarlama başarısız olduğunda teraziyi otomatik olarak kilitler.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>İşlev kullanılamıyor.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>İşlevle çalışmak istiyorsanız lütfen Kullanıcı yönetimini AÇIK konuma getirin.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>Sıcaklık değişimi</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Zaman (planlı)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Açılış</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Düzeçleme</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Kendi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Düzeç dışı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Spesifikasyon</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Yöne-
tim</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>Ayarlama harici</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>Ayarlama dahili</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Yönetim</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Rapor yapılandırması</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Ana yapılandırma</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Tartım profili</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>En küçük net ağırlık</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Üst ve alt bilgi</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Terazi bilgileri</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Kalite bilgileri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>Terazi ayarlandı</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Hücre sıcaklığı</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Ayarlama başlangıcı</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Düzeltme</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test ağırlığı ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal ağırlık</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Gerçek ağırlık</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Sonraki kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Ağırlık seti ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Test ağırlığı türü</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Tetikleyici</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Uyarı sınırı</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrol sınırı</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>&apos;As found&apos; testi sapması</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>&apos;As found&apos; testi sonucu</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>&apos;As left&apos; testi sapması</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>&apos;As left&apos; testi sonucu</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Yöntem</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Harici ayarlama</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Dahili ayarlama</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>Servis ayarlaması</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Başarılı (uyarı)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>İptal edildi (kullanıcı)</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>İptal edildi (geçersiz ön yük)</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>İptal edildi (çok büyük kayma)</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>İptal edildi (kararsız ağırlık)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Düzeç dışı</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombine ağırlık</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Yapılmadı</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Sıcaklık değişimi</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Zaman (planlı)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Açılış</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Düzeçleme</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>Harici servis hassasiyet ayarlaması</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>3 noktalı harici servis doğrusallık ayarlaması</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>5 noktalı harici servis doğrusallık ayarlaması</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>Dahili kullanıcı hassasiyet ayarlaması</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>3 noktalı dahili kullanıcı ayarlaması</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>Dahili servis hassasiyet ayarlaması</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>3 noktalı dahili servis doğrusallık ayarlaması</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>Servis standart ayarlaması</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Kendi</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Uyarı sınırlarının dışında</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Numuneler</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistik</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID&apos;ler</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Tanımlamalar</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Sonuç yok.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Önceki öğeleri göster</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Sonraki öğeleri göster</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> fark</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> fark</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> numune</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> numune</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Sayı</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>Ortalama x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standart sapma</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Bağıl standart sapma</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>Fark birimi</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ağırlık</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Yüzde (%)</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>Mutlak yüzde (% Abs.)</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>ATRO nem içeriği (%AM)</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>ATRO kuru madde içeriği (%AD)</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% ondalık basamak</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Fark değeri</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>İşaretsiz (mutlak değer)</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>İşaretli</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Geri tartımlar</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>Numune başına %1</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Tartım sırası</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Önce ilk ağırlıklar</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Numune numune</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>Herhangi bir numuneye geçiş her zaman mümkündür.</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Başlatma modu</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>Otomatik – 3 saniye sonra</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Tartım</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Ana</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>ID biçimi</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Otomasyon</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Sayma</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formülasyon</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dinamik tartım</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Fark tartımı</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrol tartımı</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Geri tartım</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Üretim</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>Tartım yapılandırması</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Rapor yapılandırması</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Ana yapılandırma</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Hedef ve toleranslar</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Hedef ağırlık</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Toleranslar</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerans</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Zaman damgası]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Numune ID</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Seri / istatistik</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Bilgi ağırlığı</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Tartım profili</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>En küçük net ağırlık</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>Ağırlık alma modu</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>Ölçüm serisi</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>İstatistiksel hesaplamalar</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>Kabul aralığı</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>Otomatik sıfır</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>Otomatik dara</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>Ön dara</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Recall weight</source>
        <translation>Ağırlığı geri çağır</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Üst ve alt bilgi</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Terazi bilgileri</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Kalite bilgileri</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Görev bilgileri</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Sonuç ayrıntıları</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ağırlık</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApprovedModeSelectionPresenter_C</name>
    <message>
        <source>Approved mode</source>
        <translation>Onaylı mod</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>Dahili ayarlama - Bitirme seçenekleri</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>Ayarlamayı zorla (&apos;As found&apos; testi yok)</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>Ayarlamadan bitir</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Tercih edilen günler</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>Planlama - Başlatma olayları</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>Planlama - Zamanlama</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Sıcaklık değişiminden sonra başlat</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Düzeçlemeden sonra başlat</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Açılıştan sonra başlat</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Başlangıç saati</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Başlangıç saati</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>Otomatik sıfır - Eşik (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>Otomatik sıfır birimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>Ara sonuç</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Geri tartım</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingResultDetailsBase_C</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Tamam değil</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Düzeç dışı</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>En küçük net ağırlığın altında</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>İstatistikten hariç tutuldu</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Sonuç durumu</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>İlk ağırlık</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Son ağırlık</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net ağırlık</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brüt ağırlık</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zaman damgası</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>En küçük net ağırlık durumu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>Dara kabı</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Fark birimi</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% ondalık basamak</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>İşaretsiz</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>İşaretli</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Fark değeri</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Tartım için başlangıç değerleri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Ölçüm serisini başlat</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Ölçümü başlat</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Dara kabını yerleştirin</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Dara alınıyor...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>Kabul etmek için numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>Numuneyi yerleştirin ve kabul edin</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Ağırlık alınıyor...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>Kabul etmek için işlem görmüş numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>İşlem görmüş numuneyi yerleştirin ve kabul edin</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>Sonucu göstermek için değerleri kontrol edin ve tamamlayın</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>Ölçüme ve seriye devam et</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Ölçüme devam et</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Ölçüm serisine devam et</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Sonraki ölçümü başlat</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Depolama sınırına ulaşıldı</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>İlk ağırlık</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Son ağırlık</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamla</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Son değeri sil</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>Yedekleme verileri hazırlanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Onarım verilerini yedekle</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>Yedekleme verileri dışa aktarılıyor, lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>Onarım verilerini yedekle</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Dosya adı ve konumu</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>Bu yoldaki dosyaları temizleyin ve tekrar deneyin!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>Terazi menüsü</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>Barkod okuyucu</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fiziksel bağlantı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth cihazı</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Cihaz tanımlaması</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Eşleştirme kodu</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Eşleştirme kodunu kabul etmek için lütfen devam edin.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth cihazı</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Cihaz bulunamadı.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Lütfen eklemek ve bağlanmak istediğiniz cihazın bulunabilir ve kapsama alanında olduğundan emin olun.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Bluetooth tanımlaması</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth cihazı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth cihazı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothTopLevelPresenter_C</name>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth identification</source>
        <translation>Bluetooth tanımlaması</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>Kullanılabilir cihaz/hizmet yok</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Alan ayırıcı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>Ağırlık alma modu</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Sürekli</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation>Hedef değere göre %1 %</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>Kontrol eşiği</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Hedef ağırlık (%1)</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Toleranslar (%1)</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerans (%1)</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerans (%1)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Tol.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Tol.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Tol.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingThresholdSettingPresenter_C</name>
    <message>
        <source>Check threshold</source>
        <translation>Kontrol eşiği</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>Hedef değere göre % olarak</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>Değer durumu tanımsız</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Değer toleransın altında</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Değer tolerans içinde</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Değer toleransın üstünde</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Dara kabını yerleştirin</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Gönderiliyor...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Sonuç eklemek için sonraki numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Sonuç eklemek için numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Sonraki numuneyi yerleştirin ve sonuç ekleyin</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Numuneyi yerleştirin ve sonuç ekleyin</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Ölçüm serisini başlat</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Ölçüm serisine devam et</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Numuneyi kaldırın</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Dara alınıyor...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Sıfırlanıyor...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Depolama sınırına ulaşıldı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Test ağırlığı adı</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal ağırlık</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>Uygun test ağırlığı yok.</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>Lütfen %1 sınıfında veya daha iyi en az 2 ağırlık tanımlayın</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>Test ağırlıkları (%1 veya daha iyi)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>Açıklama 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Açıklama 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Açıklama 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>Başlık bilgileri</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Terazi bilgileri</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Görev bilgileri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>varsayılan</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Kontrol</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Uyarı</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>Kontrol sınırı birimi: </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>Uyarı sınırı birimi: </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>± Kontrol / uyarı sınırı birimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>Test ağırlıklarını sil</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>g/cm3 cinsinden yardımcı sıvı yoğunluğu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Yardımcı sıvı adı</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>Saf su</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Yardımcı sıvı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>Sıvı yoğunluğu</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>Katı yoğunluğu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultDetailsBase_C</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Tamam değil</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Düzeç dışı</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>En küçük net ağırlığın altında</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>İstatistikten hariç tutuldu</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Sonuç durumu</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>Havadaki ağırlık</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>Sıvıdaki ağırlık</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>Numune hacmi</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Yardımcı sıvı adı</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Yardımcı sıvı yoğunluğu</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net ağırlık</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brüt ağırlık</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zaman damgası</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>En küçük net ağırlık durumu</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Saf su</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>%n ondalık basamak</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Yoğunluk sonucu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>°C cinsinden sıcaklık</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation>Katı</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Sıvı</translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation>Belirleme türü</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>0 ondalık basamak</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>1 ondalık basamak</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 ondalık basamak</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>3 ondalık basamak</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>4 ondalık basamak</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>5 ondalık basamak</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Yoğunluk sonucu</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Tartım için başlangıç değerleri</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Saf su</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Yardımcı sıvı</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Yardımcı sıvı yoğunluğu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Ölçüm serisini başlat</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Ölçümü başlat</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>Teraziyi hazırlayın ve dara almak için onaylayın</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Dara alınıyor...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>Numuneyi kefeye yerleştirin ve onaylayın</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>Numuneyi yardımcı sıvıya yerleştirin ve onaylayın</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Sonraki ölçümü başlat</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Ölçüm serisine devam et</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Sıfırlanıyor...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Depolama sınırına ulaşıldı</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Saf su</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - Hazırlık</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - Havadaki ağırlık</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - Sıvıdaki ağırlık</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25 karakter</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsSettingPresenter_C</name>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Numune</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seri</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Varsayılan değer</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Zaman damgası]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Otomatik değer</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zaman damgası</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Giriş istemi</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1...15 karakter</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Eşleştirme kodu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceParameterListPresenter_C</name>
    <message>
        <source>600 bps</source>
        <translation>600 bps</translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation>1200 bps</translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation>2400 bps</translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation>4800 bps</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 bps</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 bps</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 bps</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 bps</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 bps</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Yok</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Yok</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Çift</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Tek</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation>RTS/CTS</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 bit</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Sıfır</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Dara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Gönder / başlat / devam et</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>İşlev</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Satır sonu</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>Bit ve parite</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Veri akışı</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Durdurma biti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>varsayılan</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingAdditionalSamplesPresenter_C</name>
    <message>
        <source>Additional samples</source>
        <translation>Ek numuneler</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 karakter - Benzersiz değer</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>İlk tartımlar tamamlandı</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>Tüm ilk ağırlık değerleri toplandı.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>Son tartımlarla devam edin.</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>Gerekirse ek numune eklemek için &quot; + &quot; simgesine dokunun.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>İstatistikten hariç tutuldu</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Sonuç durumu</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Tamam değil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Fark %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>İlk ağırlık</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ham</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Düzeltilmiş</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Son ağırlık</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Son ağırlık %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net ağırlık</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brüt ağırlık</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zaman damgası</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>En küçük net ağırlık durumu</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Düzeç dışı</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>En küçük net ağırlığın altında</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>İlk ağırlık</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ham</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Düzeltilmiş</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Son ağırlık</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Son ağırlık %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Numuneler</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistik</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID&apos;ler</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Tanımlamalar</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> tamamlandı</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Sonuç yok.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Önceki öğeleri göster</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Sonraki öğeleri göster</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> fark</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> fark</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Sayı</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>Ortalama x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standart sapma</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Bağıl standart sapma</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>İlk ağırlık</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ham</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Düzeltilmiş</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Son ağırlık</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Son ağırlık %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Aranan:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Bulunduğu yer: %n numune numarası</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n numune ID</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Arama sonucu yok.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Önceki öğeleri göster</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Sonraki öğeleri göster</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>İstatistikten hariç tutuldu</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Sonuç durumu</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Tamam değil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Fark %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>İlk ağırlık</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ham</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Düzeltilmiş</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Son ağırlık</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Son ağırlık %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net ağırlık</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brüt ağırlık</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zaman damgası</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>En küçük net ağırlık durumu</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Düzeç dışı</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>En küçük net ağırlığın altında</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>İlk ağırlık</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Son ağırlık</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Son ağırlık %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Önceki öğeleri göster</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Sonraki öğeleri göster</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Kayıt yok.</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>Numuneler – Tamamlanmadı (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>Ölçüme devam et</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>Ölçüme geç</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>Arama sonucu yok.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Aranan:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Bulunduğu yer: %n numune numarası</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n numune ID</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C</name>
    <message>
        <source>Tare</source>
        <translation>Dara</translation>
    </message>
    <message>
        <source>Tare, Initial</source>
        <translation>Dara, ilk</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>Dara, ilk, son</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>İlk, son</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>Dara, ilk, son 1</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>İlk, son 1</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>Dara, ilk, son 1/2</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>İlk, son 1/2</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>Dara, ilk, son 1/2/3</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>İlk, son 1/2/3</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Ölçülen tüm ağırlık değerlerini sıfırla</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>%1/%2 numune seçildi</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Kayıt yok.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Önceki öğeleri göster</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Sonraki öğeleri göster</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>İlk ağırlık</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ham</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Düzeltilmiş</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Son ağırlık</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Son ağırlık %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>Aranan:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Bulunduğu yer: %n numune numarası</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n numune ID</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Arama sonucu yok.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Önceki öğeleri göster</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Sonraki öğeleri göster</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>İlk ağırlık</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ham</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Düzeltilmiş</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Son ağırlık</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Son ağırlık %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Numuneler</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>İstatistikten hariç tutuldu</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Sonuç durumu</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Tamam değil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Fark %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>İlk ağırlık</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ham</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Düzeltilmiş</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Son ağırlık</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Son ağırlık %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net ağırlık</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brüt ağırlık</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zaman damgası</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>En küçük net ağırlık durumu</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Düzeç dışı</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>En küçük net ağırlığın altında</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>Numune ID&apos;sinde veya numarasında ara</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>Numune numarasında ara</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Numuneler</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>Numune başına %1</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Geri tartımlar</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 eklendi</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Tartım sırası</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Numune numune</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Önce ilk ağırlıklar</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>Dökülme düzeltmesi</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Dara kabı</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Fark birimi</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% ondalık basamak</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Fark değeri</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>İşaretli</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>İşaretsiz</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Tartım için başlangıç değerleri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>Yapılandırılmış veya etkinleştirilmiş bir gönderme cihazı/hizmeti yok. Fark tartımı sonuçlarının gönderilmesi mümkün değil.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Fark tartımını tamamla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>Numuneleri hazırlayın ve fark tartımını başlatın</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>Fark tartımına devam et</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>Sonuçları kontrol edin ve fark tartımını tamamlayın</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>%1 numaralı numuneyi yerleştirin ve kabul edin</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>Kabul etmek için %1 numaralı numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>İşlem görmüş %1 numaralı numuneyi (%2) yerleştirin ve kabul edin</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>Kabul etmek için işlem görmüş %1 numaralı numuneyi (%2) yerleştirin</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>İşlem görmüş %1 numaralı numuneyi yerleştirin ve kabul edin</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>Kabul etmek için işlem görmüş %1 numaralı numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>Numuneyi kaldırın ve devam edin</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>Devam etmek için numuneyi kaldırın</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Dara kabını yerleştirin</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Dara alınıyor...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Sıfırlanıyor...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Ağırlık alınıyor...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>Dökülme düzeltmesini uygulamak için numuneyi kaldırın</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>Dökülme düzeltmesini uygulamak ve devam etmek için numuneyi kaldırın</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>Dökülme düzeltmesi uygulanıyor...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>Dökülme düzeltmesi uygulandı – Devam edin</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>Dökülme düzeltmesi başarısız – Devam edin</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>Sonucu kontrol edin – Numuneyi kaldırın ve devam edin</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>Sonucu kontrol edin – Devam etmek için numuneyi kaldırın</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>İlk ağırlık</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>İlk ağırlık (ham)</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>İlk ağırlık (düzeltilmiş)</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Son ağırlık</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Son ağırlık %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>Tamamlanan numuneler (%1/%2)</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Numune numune</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Önce ilk ağırlıklar</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Numune ekle</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamla</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Son değeri sil</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n numune</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>Satır sonu karakteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Alan ayırıcı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>İmleç konumuna ekle</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Arayüz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorSignPresenter_C</name>
    <message>
        <source>Sign</source>
        <translation>İşaret</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Her zaman</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Yalnızca negatif değerler</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>Saniye cinsinden ölçüm süresi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>Numune darası</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>Numune kefeden alındığında terazi sonuçtan sonra otomatik olarak dara alır.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>3 saniye sonra</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>Ölçüm süresi</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Başlatma modu</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Tartım için başlangıç değerleri</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Seri / istatistik</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>Numune darası</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>Numune kaldırıldığında</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>Genel tartım otomasyonu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Dara kabını yerleştirin</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>Ölçüm serisini başlatmak için numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>Ölçümü başlatmak için numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>Numuneyi yerleştirin ve ölçüm serisini başlatın</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>Numuneyi yerleştirin ve ölçümü başlatın</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Ölçüm serisine devam etmek için numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>Ölçüme devam etmek için numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Numuneyi yerleştirin ve ölçüm serisine devam edin</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>Numuneyi yerleştirin ve ölçüme devam edin</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>Sonraki ölçümü başlatmak için numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>Numuneyi yerleştirin ve sonraki ölçümü başlatın</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>Dinamik ağırlık alınıyor...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Depolama sınırına ulaşıldı</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>Sonraki ölçümü başlatmak için numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>Numuneyi yerleştirin ve sonraki ölçümü başlatın</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>Ölçüm serisini başlatmak için numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>Numuneyi yerleştirin ve ölçüm serisini başlatın</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>Ölçümü başlatmak için numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>Numuneyi yerleştirin ve ölçümü başlatın</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>second</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>Nihai sonuç</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>Bitirmek ve dara almak için numuneyi kaldırın</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>Eksantriklik testi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>Test noktası</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Test ağırlığını yerleştirin - Kefenin ortası</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Test ağırlıklarını yerleştirin ve onaylayın - Kefenin ortası</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Test ağırlığını yerleştirin - Sol üst köşe</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Test ağırlıklarını yerleştirin ve onaylayın - Sol üst köşe</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Test ağırlığını yerleştirin - Sol alt köşe</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Test ağırlıklarını yerleştirin ve onaylayın - Sol alt köşe</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Test ağırlığını yerleştirin - Sağ üst köşe</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Test ağırlıklarını yerleştirin ve onaylayın - Sağ üst köşe</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Test ağırlığını yerleştirin - Sağ alt köşe</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Test ağırlıklarını yerleştirin ve onaylayın - Sağ alt köşe</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>Test konumu</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Lütfen kefeyi boşaltın</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Sıfırlanıyor...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Dara alınıyor...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test sürüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Ağırlık sıfırlama aralığı dışında</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Ağırlık dara aralığı dışında</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test ağırlığı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Uygun test ağırlığı yok</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Test ağırlığını hazırlayın ve başlatın</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Test ağırlıklarını hazırlayın ve başlatın</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Sonucu göstermek için kefeyi boşaltın</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Sonucu göstermek için kefeyi boşaltın ve onaylayın</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>Boş satırlar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 karakter</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation>Sonraki kalibrasyon tarihi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum ağırlık sınıfı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Lütfen servis temsilcinize başvurun.</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>Sorun devam ederse lütfen servis temsilcinize başvurun.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Lütfen tüm bağlantıları kontrol edin ve yeniden göndermeyi deneyin.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>USB depolama cihazında yeterli boş alan yok.</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>Dosya dışa aktarılamıyor.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Lütfen başka bir USB depolama cihazı bağlayın ve yeniden göndermeyi deneyin.</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>Depolama cihazı yazmaya karşı korumalı olabilir.</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Dosya USB depolamaya aktarılamıyor.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Lütfen depolamayı ve klasörü kontrol edin ve yeniden göndermeyi deneyin.</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>Depolama cihazı veya dışa aktarma klasörü yazmaya karşı korumalı olabilir.</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>Dosya dosya sunucusuna aktarılamıyor.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Dışa aktarma sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>Drop to cursor&apos;a veri aktarımı mümkün değil.</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>QZ-KVEL&apos;e veri aktarımı mümkün değil.</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>Trovanelle Balance&apos;a veri aktarımı mümkün değil.</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Veri aktarımı sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Yazdırma mümkün değil.</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>USB yazıcıya yazdırma mümkün değil.</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>Ağ yazıcısına yazdırma mümkün değil.</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Yazdırma sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritik hata</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Kritik olmayan hata</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>Tartım köprüsüyle iletişim mümkün değil</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>Düzeç sensörüyle iletişim mümkün değil</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>Beklenmeyen yazılım istisnası</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>Düzeç sensörü hatası</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Terazinin düzeç durumu belirlenemiyor.</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Veri belleği arızalı.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Program belleği arızalı.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Yanlış hücre verileri.</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>Saatle ilgili hatalar</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>Koruyucu, konektörlere göre doğru monte edilmemiş</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Yanlış yük hücresi markası.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Yanlış tip veri seti.</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>Standart kalibrasyon yok.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Sıcaklık sensörü arızalı.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Yanlış yasal ilgili kimlik doğrulaması.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Tartım köprüsüyle iletişim mümkün değil.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Rüzgarlıkla iletişim mümkün değil.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Tip verileri hasarlı.</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>Hücre verileri hasarlı.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Kaynak %1, olay %2.</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>Teraziyi kapatıp yeniden açın.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Dışa aktarma başarısız</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Aktarım başarısız</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Yazdırma başarısız</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Beklenmeyen arıza</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Tarih ve saat kayboldu</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Beklenmeyen başlatma sorunu</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Yanlış kullanıcı verileri</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Sistem hatası</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Yedek pil bitti.</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>Tarih ve saati ayarlamak için devam edin.</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>Terazi başlatılırken bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>Bazı veriler bellekten doğru okunamadı.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Cihaz sıfırlanacak ve yeniden başlatılacak.</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Kullanıcı verileri hasarlı.</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>Bazı kullanıcı ayarları doğru okunamadı.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Tarih/saat</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>Hata türü</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>Ayarlar uygulanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetDNSServerPresenter_C</name>
    <message>
        <source>DNS server</source>
        <translation>DNS sunucusu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation>Ağ yapılandırması alınıyor...</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetHostNamePresenter_C</name>
    <message>
        <source>Host name</source>
        <translation>Ana makine adı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>Ağ yapılandırması</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>Varsayılan ağ geçidi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>Alt ağ maskesi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>Atanmadı</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Ana makine adı</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC adresi</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>Ağ yapılandırması</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Alt ağ maskesi</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>DNS sunucusu</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>Varsayılan ağ geçidi</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>Barkod okuyucu</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>Ayak pedalı</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>İmleç konumuna ekle</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL hizmeti</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle terazisi</translation>
    </message>
    <message>
        <source>Vosh</source>
        <translation>Vosh</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSelectStoragePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Verileri ve ayarları dışa aktar</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Dosya adı ve konumu</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Lütfen bu yoldaki dosyaları temizleyin ve tekrar deneyin!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Verileri ve ayarları dışa aktar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>Dosyayı dışa aktar</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Dışa aktarma hedefi</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dosya türü</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Alan ayırıcı</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Dosya konumu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>Dışa aktarma hedefi</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Veriler hazırlanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Verileri ve ayarları dışa aktar</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>Veriler dışa aktarılıyor, lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Nominal ağırlık birimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Nominal ağırlık (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>Harici ayarlama</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>İptal edildi ([Kararsız ağırlık/Kullanıcı])</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Terazi ayarlandı</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Hücre sıcaklığı</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Ayarlama başlangıcı</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Düzeltme</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test ağırlığı ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal ağırlık</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Gerçek ağırlık</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Sonraki kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Ağırlık seti ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Test ağırlığı türü</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombine ağırlık</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>Spesifikasyon</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal ağırlık</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Sonucu göstermek için kefeyi boşaltın</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ayarlama sürüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Kararlı ağırlık bekleniyor...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Test ağırlığını yerleştirin</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>Test ağırlıklarını yerleştirin</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>Ayarlama ağırlığı</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Uygun test ağırlığı yok</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Test ağırlığını hazırlayın ve başlatın</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Test ağırlıklarını hazırlayın ve başlatın</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Lütfen kefeyi boşaltın</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test ağırlığı</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>kararlı ağırlık bekleniyor</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>Hata yönetimi</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>... test başarısızlığından sonra teraziyi kilitle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Girin</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Sunucu adı</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>Paylaşım adı</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Kimlik bilgileri</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Etki alanı adı</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>Etki alanı adı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>Ayarlar doğrulanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>Sunucu adı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>Paylaşım adı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>Dosya türü</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>Ayak pedalı</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Sıfır</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Dara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Gönder / başlat / devam et</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fiziksel bağlantı</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>İşlev</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Önceki öğeleri göster</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Sonraki öğeleri göster</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> numune</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> numune</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Net toplam</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>Dara toplamı</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Brüt toplam</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>Sonuç durumu</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Tamam değil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net ağırlık</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brüt ağırlık</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zaman damgası</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>En küçük net ağırlık durumu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>Yapılandırılmış veya etkinleştirilmiş bir gönderme cihazı/hizmeti yok. Formülasyon sonuçlarının gönderilmesi mümkün değil.</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>Formülasyonu tamamla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>Formülasyonu başlat</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>%1 numaralı numuneyi yerleştirin ve sonuç ekleyin</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>Toplam ağırlığa kadar doldurun ve onaylayın</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>Formülasyona devam et</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Dara alınıyor...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Sıfırlanıyor...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Depolama sınırına ulaşıldı</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Ağırlık alınıyor...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>Doldurma ağırlığı</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamla</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>Doldur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 karakter</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Terazi ID</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Kilitli</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>Güç tasarrufu modu</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Çalışma günleri</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Çalışma başlangıcı</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Çalışma bitişi</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>Çalışma başlangıcı</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Çalışma bitişi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>Ayarlar - Terazi</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>Ayarlar - Arayüzler</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>Ayarlar - Cihazlar / yazıcılar</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>Ayarlar - Hizmetler</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Kablo bağlı değil</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>Kullanılabilir cihaz / yazıcı yok.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>Çevre birimlerini eklemek ve yapılandırmak için &quot;+&quot; simgesine dokunun.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL hizmeti</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle terazisi</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>İmleç konumuna ekle</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Barkod okuyucu</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>İkinci ekran</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Ayak pedalı</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Bilinmeyen cihaz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>Bekleme - Dakika cinsinden bekleme süresi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Terazi ID</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Bekleme</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Bekleme modu</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Güç tasarrufu modu</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Çalışma başlangıcı</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Çalışma bitişi</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Çalışma günleri</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Kullanıcı yönetimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>Kullanıcı yönetimi</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>Test ağırlığı seçimi</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>Gerçek ağırlıklı test ağırlıkları (CMV)</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>Test ağırlığı seçimi (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterChoicePresenter_C</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Tarihe göre</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>Servis teknisyenine göre</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>Kullanıcıya göre</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>Bitiş tarihi</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Başlangıç tarihi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>Tarihe göre filtrele</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Başlangıç tarihi</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Bitiş tarihi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>Servis teknisyenine göre filtrele</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>Kullanıcıya göre filtrele</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation> (ben)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Tartım profili</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test ağırlığı</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Fabrika sıfırlaması</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ayarlama</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Düzeç merkezleme ayarı</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Terazi açılışı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>Kull. yön. etkin</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>Kull. yön. devre dışı</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Terazi kilidi açıldı</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Terazi kilitli</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Dışa aktarma başarısız</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Aktarım başarısız</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Yazdırma başarısız</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Beklenmeyen arıza</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Tarih ve saat kayboldu</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Beklenmeyen başlatma sorunu</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Yanlış kullanıcı verileri</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Harici</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Dahili</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Hassasiyet</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Eksantriklik</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>Tekrarlanabilirlik</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Ayarlama geçmişi</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> Kullanıcı: </translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Test geçmişi</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Servis geçmişi</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> Servis teknisyeni: </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Etkinlik günlüğü</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Yazılım güncelleme geçmişi</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Hata günlüğü</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Tarih aralığı</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Kayıt yok.</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Sonraki öğeleri göster</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Önceki öğeleri göster</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>Test geçmişi</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Ayarlama geçmişi</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Servis geçmişi</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Yazılım güncellemesi</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Etkinlik günlüğü</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Hata günlüğü</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>items</source>
        <translation>öğe</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Başlangıç tarihi</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Bitiş tarihi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>Ayarlama geçmişi</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Test geçmişi</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Servis geçmişi</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Etkinlik günlüğü</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Yazılım güncelleme geçmişi</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Hata günlüğü</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Ayarlar uygulanıyor, lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>Tanımlamalar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>ID türü</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Numune</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDdefaultValueSettingPresenter_C</name>
    <message>
        <source>0...%1 characters</source>
        <translation>0...%1 karakter</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Varsayılan değer</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Verileri ve ayarları içe aktar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Verileri ve ayarları içe aktar</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Bağlantı doğrulanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Verileri ve ayarları içe aktar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Verileri ve ayarları içe aktar</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>Kullanılabilir içe aktarma seçimi yok.</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>İçe aktarma seçimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation>İçe / dışa aktarma</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Verileri ve ayarları içe aktar</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Verileri ve ayarları dışa aktar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Verileri ve ayarları içe aktar</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>Kullanılabilir içe aktarma dosyası yok.</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>Lütfen depolamayı ve dosya konumunu kontrol edin.</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>Kullanılabilir içe aktarma dosyaları</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Veriler hazırlanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Verileri ve ayarları içe aktar</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>Veriler içe aktarılıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>Veriler güncelleniyor, lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Dahili ayarlama</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Başarılı (uyarı)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>Düzeç dışı</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>işlem başarısız</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Terazi ayarlandı</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Tetikleyici</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Hücre sıcaklığı</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Ayarlama başlangıcı</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Sistem dahili</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Uyarı sınırı</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrol sınırı</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Düzeltme</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>&apos;As found&apos; testi sapması</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>&apos;As found&apos; testi sonucu</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>&apos;As left&apos; testi sapması</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>&apos;As left&apos; testi sonucu</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Yapılmadı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>Ayarlama başarısız - Terazi kilitlenecek</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>Dahili ayarlama başarısız oldu.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Oturumunuz kapatılacak ve terazi kilitlenecek.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>&quot;Kalite yönetimi&quot; erişim yetkisine sahip kullanıcılar oturum açıp terazinin kilidini açabilir. Diğer tüm kullanıcılar teraziye erişemez.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Dahili ayarlama</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Başarılı (uyarı)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>İptal edildi ([Kararsız ağırlık/Çok büyük kayma/Geçersiz ön yük/Kullanıcı])</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Uyarı sınırlarının dışında</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Terazi ayarlandı</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Tetikleyici</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Hücre sıcaklığı</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Ayarlama başlangıcı</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Uyarı sınırı</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrol sınırı</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Düzeltme</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>&apos;As found&apos; testi sapması</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>&apos;As found&apos; testi sonucu</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>&apos;As left&apos; testi sapması</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>&apos;As left&apos; testi sonucu</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Yapılmadı</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Sistem dahili</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>&apos;As found&apos; testi</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>&apos;As left&apos; testi</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrol sınırı</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Uyarı sınırı</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Hata yönetimi</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Teraziyi kilitle</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planlama</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>Başlatma olayları</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Sıcaklık değişimi</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Düzeçleme</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Açılış</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Başlangıç saati</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Tercih edilen günler</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ayarlama sürüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test sürüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>&apos;As found&apos; testi</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>&apos;As left&apos; testi</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Adım </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>Lütfen başlatın</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Lütfen kefeyi boşaltın</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Kararsız ağırlık</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>&apos;As found&apos; testi</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>&apos;As left&apos; testi</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ayarlama sürüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test sürüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>Adım 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>Adım 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Lütfen kefeyi boşaltın</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Adım </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Düzeç merkezleme ayarı</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>Düzeç göstergesi merkezleme ayarı, su kabarcığının tam merkez konumunu belirler ve olası kaymaları düzeltir.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Talimatları dikkatle izleyin.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Not: Ayarı yalnızca düzeçleme yardımı doğru çalışmadığında yapın.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Düzeç merkezleme ayarı</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Tarih/saat</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Düzeç merkezleme ayarı yapıldı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>Ana birim</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>Bakım</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>Onaylı mod</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>İçe / dışa aktarma</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Yazılım güncellemesi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Fabrika sıfırlaması</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Destek dosyasını kaydet</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Düzeç merkezleme ayarı</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Onarım verilerini yedekle</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>Onarım verilerini geri yükle</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>Servis aracı bağlantısı (etkin)</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>Servis aracı bağlantısı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Nominal ağırlık birimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Nominal ağırlık (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Ağırlık alınıyor...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>Referans numuneyi yerleştirin veya ortalama ağırlığı girin</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Ağırlık aralık dışında (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>Referans (varsayılan)</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>Referans (manuel)</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>Referans (ölçülen)</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referans ADET</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>Referans ortalama ağırlığı</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Hedef ve toleranslar</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Hedef ağırlık</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Toleranslar</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerans</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Hedef ağırlık (%1)</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Toleranslar (%1)</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerans (%1)</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerans (%1)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Tol.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Tol.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Tol.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Ağırlık alınıyor...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>ADET cinsinden hedef ağırlık</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Referans numuneyi yerleştirin ve ağırlığı kabul edin</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Dara kabını yerleştirin</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Gönderiliyor...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Ölçüm serisini başlat</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Sonuç eklemek için sonraki numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Sonuç eklemek için numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Sonraki numuneyi yerleştirin ve sonuç ekleyin</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Numuneyi yerleştirin ve sonuç ekleyin</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Ölçüm serisine devam et</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Numuneyi kaldırın</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Dara alınıyor...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Sıfırlanıyor...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Depolama sınırına ulaşıldı</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referans</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ayarlama sürüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>Adım 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>Adım 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>Adım 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>Adım 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>Adım 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>İlk sıfırlama başarısız oldu!</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE bağlantısını kes</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Sluvor testi sürüyor, lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>Ön dara (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>Ön dara birimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fiziksel bağlantı</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bit/parite</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Veri akışı</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Durdurma biti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintoutPresenter_C</name>
    <message>
        <source>Printout</source>
        <translation>Çıktı</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>USB yazıcı</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>USB-RS232 dönüştürücü yazıcı</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>Ağ yazıcısı</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Bluetooth yazıcı</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Yazıcı yok</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Yazdırma hedefi</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>Çıktı türü</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>Şerit çıktı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>Sonuçları gönder</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>Ayarları gönder</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>Geçmişi gönder</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>Sonucu gönder</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>Genel ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>genel ayarlar</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>Tartım ayarı verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>tartım ayarları</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>Kontrol tartımı ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>kontrol tartımı ayarları</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>Toplama ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>toplama ayarları</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>Sayma ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>sayma ayarları</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>Dinamik tartım ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>dinamik tartım ayarları</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>Geri tartım ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>geri tartım ayarları</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>Fark tartımı ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>fark tartımı ayarları</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>Yoğunluk ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>yoğunluk ayarları</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>Hassasiyet testi ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>hassasiyet testi ayarları</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>Tekrarlanabilirlik testi ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>tekrarlanabilirlik testi ayarları</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>Eksantriklik testi ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>eksantriklik testi ayarları</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>Formülasyon ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>formülasyon ayarları</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>Harici ayarlama ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>harici ayarlama ayarları</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>Dahili ayarlama ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>dahili ayarlama ayarları</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>Yoğunluk sonucu gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>yoğunluk sonucu</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>Geri tartım sonucu gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>geri tartım sonucu</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>Eksantriklik testi sonucu gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>eksantriklik testi sonucu</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>Tekrarlanabilirlik testi sonucu gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>tekrarlanabilirlik testi sonucu</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>Hassasiyet testi sonucu gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>hassasiyet testi sonucu</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>Dahili ayarlama sonucu gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>dahili ayarlama sonucu</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>Harici ayarlama sonucu gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>harici ayarlama sonucu</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Seri sonuçları gönderiliyor (%n numune), lütfen bekleyin...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>seri sonuçları</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Formülasyon sonuçları gönderiliyor (%n numune), lütfen bekleyin...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>formülasyon sonuçları</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Toplama sonuçları gönderiliyor (%n numune), lütfen bekleyin...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>toplama sonuçları</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Fark tartımı sonuçları gönderiliyor (%n numune), lütfen bekleyin...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>fark tartımı sonuçları</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>Test geçmişi verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>test geçmişi</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>Ayarlama geçmişi verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>ayarlama geçmişi</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>Etkinlik günlüğü verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>etkinlik günlüğü</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>Servis geçmişi verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>servis geçmişi</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>Yazılım güncelleme verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>yazılım güncellemesi</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>Kullanıcı yönetimi ayar verileri gönderiliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>kullanıcı yönetimi ayarları</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>Bilinmeyen sonuç gönderiliyor, bir sorun var!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>Saniye cinsinden alma aralığı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Gönderme</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>Şerit yazıcı</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Yazıcı yok</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Çıktı</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Dosyayı dışa aktar</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Veri aktar</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>Gönderme seçenekleri</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>Tekil sonuçlar</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>Uygulamaya özgü</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>İş akışı sonuçları</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Ayarlama sonuçları</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Test sonuçları</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>Onay parantezleri</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>Çıktıda/dosyada göster</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Hizmet yok</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL hizmeti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL hizmeti</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Komut seti</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bit/parite</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Veri akışı</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Durdurma biti</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Satır sonu</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBeepsVolumePresenter_C</name>
    <message>
        <source>Sound volume</source>
        <translation>Ses düzeyi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>Ekran parlaklığı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbar parlaklığı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarPresenter_C</name>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>Etkin (yeşil ışık olmadan)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Rüzgarlık arka ışık parlaklığı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Ekran / Glimbar / ses</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Ekran / ses</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Ekran parlaklığı</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Rüzgarlık arka ışık parlaklığı</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>Tuşa basıldığında ses</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>Geri bildirimde ses</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>Kararlılıkta ses</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>Yeşil ışık olmadan</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbar parlaklığı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>Ağırlığı geri çağır</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>Referans ortalama ağırlığı (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>Referans ortalama ağırlığı birimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>Referans ADET</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>MAC adresi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>Tekrarlanabilirlik testi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Tekrar sayısı</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>Test noktası</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestWorkPresenter_C</name>
    <message>
        <source>Test </source>
        <translation>Test </translation>
    </message>
    <message>
        <source>Remove test weights and confirm to proceed</source>
        <comment>Belsora</comment>
        <translation>Test ağırlıklarını kaldırın ve devam etmek için onaylayın</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Dara noktası</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Dara kabını yerleştirin</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Lütfen kefeyi boşaltın</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Sıfırlanıyor...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Dara alınıyor...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test sürüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Ağırlık sıfırlama aralığı dışında</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Ağırlık dara aralığı dışında</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test ağırlığı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Uygun test ağırlığı yok</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Test ağırlığını hazırlayın ve başlatın</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Test ağırlıklarını hazırlayın ve başlatın</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Test ağırlığını yerleştirin</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Test ağırlıklarını yerleştirin ve onaylayın</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Devam etmek için test ağırlığını kaldırın</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Sonucu göstermek için kefeyi boşaltın</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Sonucu göstermek için kefeyi boşaltın ve onaylayın</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Tekrar sayısı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>Terazi tipi</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Terazi ID</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>Terazi seri numarası</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Yazılım sürümü</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Terazi bilgileri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>Üst bilgi</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Tarih/saat</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Alt bilgi</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>İmza</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>Boş satırlar</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Üst ve alt bilgi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>Terazi kalite durumları</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Tartım profili</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>Ayarlama tarihi/saati</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>Rutin test bilgileri</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>Numune kalite durumları</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Sonuç durumu</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Brevolt durumu</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Tolerans durumu</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Kalite bilgileri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>Dara / brüt ağırlık</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Bilgi ağırlığı</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Tarih/saat</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Sonuç ayrıntıları</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>Uygulama ayarları</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Ölçüm ayrıntıları</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Görev bilgileri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Onarım verilerini geri yükle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Onarım verilerini geri yükle</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Bağlantı doğrulanıyor, lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Onarım verilerini geri yükle</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>Kullanılabilir geri yükleme klasörü yok.</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>Depolamayı ve klasör konumunu kontrol edin.</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>Kullanılabilir geri yükleme klasörleri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Onarım verilerini geri yükle</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>Onarım verileri hazırlanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>Onarım verileri geri yükleniyor, lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 karakter - Benzersiz değer</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[Zaman damgası]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Tanımlamalar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>Tamamlandığında sonuçlar silinir.</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>Sonuçları manuel olarak gönderebilirsiniz.</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>Yapılandırılmış veya etkinleştirilmiş bir gönderme cihazı/hizmeti yok. Seri sonuçlarının gönderilmesi mümkün değil.</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>Seriyi tamamla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 karakter - Benzersiz değer</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultSampleDetailsPresenter_C</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Tamam değil</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Düzeç dışı</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>En küçük net ağırlığın altında</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>Tolerans dışında</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>İstatistikten hariç tutuldu</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Sonuç durumu</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net ağırlık</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brüt ağırlık</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Bilgi ağırlığı</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zaman damgası</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>En küçük net ağırlık durumu</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>Tanımsız tolerans</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>Tolerans içinde</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Hedefte</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>Toleransın üstünde</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>Toleransın altında</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referans ADET</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>Ref. ortalama ağırlığı</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>varsayılan</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>manuel</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>ölçülen</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Tolerans durumu</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Hedef ağırlık</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± Tolerans</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ Tolerans</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- Tolerans</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>&quot;Hassasiyet testi&quot; başarısız oldu.</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>&quot;Tekrarlanabilirlik testi&quot; başarısız oldu.</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>&quot;Eksantriklik testi&quot; başarısız oldu.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test başarısız - Olası tekrar sayısı: %1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test başarısız - Terazi kilitlenecek</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Tüm tekrarlar başarısız olduğunda oturumunuz kapatılacak

ve terazi kilitlenecek.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Oturumunuz kapatılacak ve terazi kilitlenecek.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>&quot;Kalite yönetimi&quot; erişim yetkisine sahip kullanıcılar oturum açıp terazinin kilidini açabilir. Diğer tüm kullanıcılar teraziye erişemez.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Başarılı (uyarı)</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Uyarı sınırlarının dışında</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Düzeç dışı</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Kendi</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Başlangıçtaki düzeç durumu</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Hücre sıcaklığı</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Test başlangıcı</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Test bitişi</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Uyarı sınırı</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrol sınırı</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Dara</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Sıfır</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ağırlık</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Ağırlık sapması</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Test noktası durumu</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test ağırlığı ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal ağırlık</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Gerçek ağırlık</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Sonraki kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Ağırlık seti ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Test ağırlığı türü</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombine ağırlık</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Test noktası 1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Test noktası</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Test noktası 2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standart sapma</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Merkez sapması</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>Gerçek ağırlık</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test ağırlığı ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Ağırlık seti ID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Sonraki kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal ağırlık</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum ağırlık sınıfı</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>veya daha iyi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>Numune ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Varsayılan değer</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Otomatik değer</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Sayaç</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Giriş istemi</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>Destek dosyasını kaydet</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Dosya adı ve konumu</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Lütfen bu yoldaki dosyaları temizleyin ve tekrar deneyin!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Hazırlanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>Dosya kaydediliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Destek dosyasını kaydet</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>İkinci ekran</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fiziksel bağlantı</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bit/parite</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Veri akışı</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Durdurma biti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondaryUnitSettingPresenter_C</name>
    <message>
        <source>Info weight</source>
        <translation>Bilgi ağırlığı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestResultPresenter_C</name>
    <message>
        <source>Sensitivity test</source>
        <translation>Hassasiyet testi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>Test noktası 1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>Test noktası 2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>Test noktası</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Test noktası 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Test noktası 2</translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation>Nominal 1</translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation>Nominal 2</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Dara noktası</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Test ağırlığını yerleştirin</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Test ağırlıklarını yerleştirin ve onaylayın</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Sonucu göstermek için kefeyi boşaltın</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Sonucu göstermek için kefeyi boşaltın ve onaylayın</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Ağırlık sıfırlama aralığı dışında</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Ağırlık dara aralığı dışında</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Uygun test ağırlığı yok</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Test ağırlığını hazırlayın ve başlatın</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Test ağırlıklarını hazırlayın ve başlatın</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Lütfen kefeyi boşaltın</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Sıfırlanıyor...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Dara kabını yerleştirin</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Dara alınıyor...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test sürüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Devam etmek için test ağırlığını kaldırın</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>Devam etmek için test ağırlıklarını kaldırın ve onaylayın</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test ağırlığı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>Numuneler</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID&apos;ler</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Tanımlamalar</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Sonuç yok.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>600 bps</source>
        <translation>600 bps</translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation>1200 bps</translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation>2400 bps</translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation>4800 bps</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 bps</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 bps</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 bps</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 bps</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 bps</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBitParityPresenter_C</name>
    <message>
        <source>Bits and parity</source>
        <translation>Bit ve parite</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Yok</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Yok</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Çift</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Tek</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth bağlantısı</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Cihaz tanımlaması</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Eşleştirme kodu</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Eşleştirme kodunu kabul etmek için lütfen devam edin.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth bağlantısı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth bağlantısı</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Cihaz bulunamadı.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Lütfen eklemek ve bağlanmak istediğiniz cihazın bulunabilir ve kapsama alanında olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Barkod okuyucu</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>İkinci ekran</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Ayak pedalı</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Bilinmeyen cihaz</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232 dönüştürücü</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Connecting with the device,
please wait...</source>
        <translation>Cihaza bağlanılıyor,
lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Cihazlar aranıyor...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>Karakter seti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>Komut seti</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorez komutları 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez komutları 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>Veri akışı</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation>RTS/CTS</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>Terazi tipi</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Terazi ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Güvenilirlik</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Dijital yük hücresi</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Düzeçleme modülü</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Soğutma modülü</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Soğutma modülü</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Dokunmatik</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>Hücre ID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC adresi</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>Sonraki servis tarihi</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>Son yapılan servis</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Servis talebi</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>QR kodunu mobil cihazınızla tarayın. Tüm ilgili terazi bilgilerini içeren ve QZ-Support temsilcinize gönderilecek bir e-posta otomatik olarak oluşturulur veya servis talep formunun bağlantısı açılır.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInterfacePresenter_C</name>
    <message>
        <source>Interface</source>
        <translation>Arayüz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceLineEndPresenter_C</name>
    <message>
        <source>Line end</source>
        <translation>Satır sonu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>varsayılan</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceStopbitPresenter_C</name>
    <message>
        <source>Stop bit</source>
        <translation>Durdurma biti</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 bit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestProcessPresenter_C</name>
    <message>
        <source>Sound test</source>
        <translation>Ses testi</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>Arka aydınlatma testi</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>Durum ışığı testi</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>Tartım odası aydınlatma testi</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>Test: düşük</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>Test: orta</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>Test: yüksek</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>Test: sarı</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>Test: yeşil</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>Test: kırmızı</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Test: KAPALI</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>Ekran testi - Sonuç seçenekleri</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>Ses testi - Sonuç seçenekleri</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>Durum ışığı testi - Sonuç seçenekleri</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>Tartım odası aydınlatması testi - Sonuç seçenekleri</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>Arka ışık testi - Sonuç seçenekleri</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Başarılı olarak bildir</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Başarısız olarak bildir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>Arka ışık testi tanıtımı</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>Ekran testi tanıtımı</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>Ses testi tanıtımı</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>Durum ışığı testi tanıtımı</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>Tartım odası aydınlatması testi tanıtımı</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>Sonraki test, sırayla farklı arka ışık parlaklık düzeylerinde beyaz bir orta alan gösterecektir.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Sonraki adıma geçmek için düğmeye dokunun.</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>Sonraki test, birkaç tam ekran görüntü gösterecektir.</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>Sonraki adıma geçmek için ekrana dokunun.</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>Lütfen farklı ses düzeylerini test edin ve test sonucunu bildirin.</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>Lütfen farklı durum ışığı renklerini test edin ve test sonucunu bildirin.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>Dokunma testi - Sonuç seçenekleri</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>Beklenen alanın dışında dokunma</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Başarılı olarak bildir</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Başarısız olarak bildir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>Dokunma testi tanıtımı</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>Sonraki test, sırayla birkaç düğme gösterecektir.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Sonraki adıma geçmek için düğmeye dokunun.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>Servis modundan çık</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE bağlantısını kes</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicesHistoryDetailsPresenter_C</name>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Service done on</source>
        <translation>Servis yapılma tarihi</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Sonraki servis</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>Servis teknisyeni adı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>Tarih biçimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDatePresenter_C</name>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Ayarlar uygulanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>Tarih/saat/dil</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>Tarih / saat / dil</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>Tarihi / saati göster</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Saat dilimi</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Saat senkronizasyonu</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Tarih biçimi</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Saat biçimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>Tarihi / saati göster</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>Geçerli tarih ve saati tanımlı biçimlerde her çalışma alanında göster (ana değerin üstünde).</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>Saat biçimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 karakter</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>Zaman sunucusu adı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>Saat senkronizasyonu - Zaman sunucusu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Kayıt yok.</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>Saat dilimi - Bölge</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>Saat dilimi - Şehir</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>Tekil sonuçlar</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>Davranış uygulamaya özgüdür. Uygulama ayarları alanında o anda tanımlı &quot;Ağırlık alma modu&quot;na karşılık gelir.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Test ağırlığı adı</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test ağırlığı ID</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal ağırlık</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Gerçek ağırlık</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Sonraki kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Ağırlık seti ID</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>Zelvo teraziniz hakkında daha fazla bilgi edinin!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Yazılım güncellemesi – Kontrol</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Dijital yük hücresi</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Düzeçleme modülü</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Soğutma modülü</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Yazılım güncellemesi – Kontrol</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>Yazılım paketi kontrol ediliyor, lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>Yazılım güncellemesi – Bitir</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Dijital yük hücresi</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Düzeçleme modülü</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Soğutma modülü</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>Yazılım güncellemesi</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>SW güncelleme tarihi</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>SW güncelleme türü</translation>
    </message>
    <message>
        <source>Downgrade</source>
        <translation>Sürüm düşürme</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Sürüm yükseltme</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Yüklü yazılım</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Dijital yük hücresi</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>Düzeçleme modülü</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Soğutma modülü</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>Yazılım güncellemesi – Bilgi</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Dijital yük hücresi</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Düzeçleme modülü</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Soğutma modülü</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>USB depolama cihazını çıkarmayın...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>Yazılım güncellemesi – Kurulum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>Yazılım güncellemesi – Yazılım seçin</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>Kullanılabilir yazılım güncelleme dosyası yok.</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>Depolama cihazını kontrol edin.</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>Kullanılabilir yazılım paketleri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>Ağırlık aralık dışında</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Ağırlık ilk sıfırlama aralığı dışında</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Ağırlık sıfırlama aralığı dışında</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Ağırlık dara aralığı dışında</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Değer tolerans içinde</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>Değer durumu tanımsız</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>En küçük net ağırlık</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>Ağırlık en küçük net ağırlığın altında</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Kararsız ağırlık</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net ağırlık</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>Hesaplanan değer</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Toplam değer</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>Tartım değeri durumu</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Değer toleransın altında</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Değer toleransın üstünde</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Hedefte</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>Test başarısız - Hassasiyet</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>Test başarısız - Tekrarlanabilirlik</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>Test başarısız - Eksantriklik</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test başarısız - Terazi kilitli</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>Düzeç durumu bilinmiyor</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Terazi düzeç dışı</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>Kullanıcı kilitli</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>Kalibrasyon zamanı - Terazi kilitli</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>Ayarlama başarısız - Dahili</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>Ayarlama başarısız - Harici</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>Ayarlama başarısız - Terazi kilitli</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Terazi kilitli</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>Hata 4 - EEPROM hatası</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>Hata 5 - Yanlış hücre verileri</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>Hata 6 - Standart kalibrasyon yok</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>Hata 7 - Program belleği arızalı</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>Hata 9 - Sıcaklık sensörü arızalı</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>Hata - Yük hücresi markası arızalı</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>Hata - Yanlış tip veri seti</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>Hata - Auth</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>Hata - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>Hata - Yanlış kullanıcı verileri</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Test zamanı - Hassasiyet</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Test zamanı - Tekrarlanabilirlik</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Test zamanı - Eksantriklik</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Terazi kalibrasyon zamanı</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Ayarlama zamanı - Dahili</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Saat senkronizasyonu başarısız</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>Hata - Bellek dolu</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>Hata - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>Hata - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>Hata - Tarih ve saat kayboldu</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>Hata - Rüzgarlık</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Beklenmeyen başlatma sorunu</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Servis zamanı</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Test zamanı yaklaşıyor - Hassasiyet</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Test zamanı yaklaşıyor - Tekrarlanabilirlik</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Test zamanı yaklaşıyor - Eksantriklik</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Terazi kalibrasyon zamanı yaklaşıyor</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Test ağırlığının kalibre edilmesi gerekiyor</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Lisans sözleşmesi (EULA)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation>Bildirimler (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Hedef ağırlık (%1)</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Toleranslar (%1)</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerans (%1)</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerans (%1)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Tol.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Tol.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Tol.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Ağırlık alınıyor...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>Ön dara (%1)</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>Hedef ağırlık (%1)</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Ağırlık aralık dışında (%1)</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>Dara kabını yerleştirin ve ağırlığı kabul edin</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Referans numuneyi yerleştirin ve ağırlığı kabul edin</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>Günün tekrarı</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Birinci</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>İkinci</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Üçüncü</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Dördüncü</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>Planlama türü</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>İki haftada bir</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>İki ayda bir</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Üç ayda bir</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Yılda iki kez</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yıllık</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>Tercih edilen gün</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Tercih yok</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>Bildirim - Testten önceki saat</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Sıklık</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Bildirim</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Tercih edilen günler</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>İki haftada bir</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>İki ayda bir</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Üç ayda bir</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Yılda iki kez</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yıllık</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>Altı ayda bir</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Tercih yok</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Birinci</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>İkinci</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Üçüncü</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Dördüncü</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planlama</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Planlama türü</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Tercih edilen gün</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Günün tekrarı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Başlangıç saati</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>Dokunmatik ekran güncelleniyor</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ayarla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Spesifikasyon</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Yöne-
tim</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Hassasiyet testi</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Tekrarlanabilirlik testi</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Eksantriklik testi</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Yönetim</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Rapor yapılandırması</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Ana yapılandırma</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Tartım profili</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>En küçük net ağırlık</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Dara kabı</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal ağırlık</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrol sınırı</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Uyarı sınırı</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Hata yönetimi</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Teraziyi kilitle</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>%n test başarısızlığından sonra</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planlama</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Tercih edilen gün</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>İki haftada bir</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>İki ayda bir</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Günün tekrarı</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Üç ayda bir</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Yılda iki kez</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yıllık</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Başlangıç saati</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Bildirim</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Üst ve alt bilgi</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Terazi bilgileri</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Kalite bilgileri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Ağırlık sınıfı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Test ağırlığı adı</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>Kombine ağırlık adı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>Test ağırlığı ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Ağırlık seti ID</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>Test ağırlığı</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombine ağırlık</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Test ağırlığı türü</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Nominal ağırlık birimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>Gerçek ağırlık (%1)</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Nominal ağırlık (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>Kullanılabilir test ağırlığı yok.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>En fazla %1 test ağırlığı tanımlamak için &quot;+&quot; simgesine dokunun.</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>Test ağırlıkları (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestsHistoryDetailsPresenter_C</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Düzeç dışı</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standart sapma</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Başlangıçtaki düzeç durumu</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Hücre sıcaklığı</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Test başlangıcı</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Test bitişi</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test ağırlığı ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal ağırlık</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Gerçek ağırlık</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Sonraki kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Ağırlık seti ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Test ağırlığı türü</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombine ağırlık</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Uyarı sınırı</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrol sınırı</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Dara</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Sıfır</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ağırlık</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Ağırlık sapması</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Test noktası durumu</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Test noktası 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Test noktası 2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Test noktası</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Merkez sapması</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Hassasiyet testi</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Eksantriklik testi</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Tekrarlanabilirlik testi</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Başarılı (uyarı)</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Uyarı sınırlarının dışında</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Önceki öğeleri göster</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Sonraki öğeleri göster</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> numune</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> numune</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Net toplam</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Brüt toplam</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>Yapılandırılmış veya etkinleştirilmiş bir gönderme cihazı/hizmeti yok. Toplama sonuçlarının gönderilmesi mümkün değil.</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>Toplamayı tamamla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>Toplamayı başlat</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Dara kabını yerleştirin</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>Sonuç eklemek için %1 numaralı numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>%1 numaralı numuneyi yerleştirin ve sonuç ekleyin</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>Toplamaya devam et</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Dara alınıyor...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Sıfırlanıyor...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Depolama sınırına ulaşıldı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>Dokunmatik ekran güncelleniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>Dokunmatik ekran güncelleniyor</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Numune ID</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>Açıklama ID 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>Açıklama ID 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>Açıklama ID 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>Ağırlık durumu</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>Net göstergesi</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Veri aktar</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Aktarım hedefi</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>Veri türü</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>Alan yapılandırması</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>İşaret</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Her zaman</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Yalnızca negatif değerler</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Alan ayırıcı</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>Satır sonu karakteri</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Çıkış modu</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Sürekli</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>Güncelleme/sn</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Tekil ağırlıklar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputFormatPresenter_C</name>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputModePresenter_C</name>
    <message>
        <source>Output mode</source>
        <translation>Çıkış modu</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Tekil ağırlıklar</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Sürekli</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation>Aktarım hedefi</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>Güncelleme/sn</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle terazisi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle terazisi</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bit/parite</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Veri akışı</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Durdurma biti</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Satır sonu</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBDevicePromptPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB cihazı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fiziksel bağlantı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Atanan grup</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Şifreyi onayla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Atanan grup</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 karakter - Benzersiz ad</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Grup adı</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>Kullanıcı dili</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyad</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Yeni şifre</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Tartım</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Sayma</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrol tartımı</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dinamik tartım</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Yüzde tartımı</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formülasyon</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Geri tartım</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Fark tartımı</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipet kontrolü</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Faktör tartımı</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Uygulamaları çalıştırma</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Şifre sıfırlama talep et</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>Şifre sıfırlama talep et</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>Otomatik oturum kapatma - Bekleme (dk)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation>(Tümü)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>%n dakika bekle</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruplar</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Kullanıcı yönetimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 karakter - Benzersiz ad</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 karakter - Geçersiz ad</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>Eski şifre</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Şifreyi onayla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>Yeni şifre</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyad</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KAPALI</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Atanan grup</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Kullanıcı dili</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Vosh hizmeti</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Komut seti</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsOutLevelRestriPresenter_C</name>
    <message>
        <source>Leveling warning</source>
        <translation>Düzeçleme uyarısı</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>İsteğe bağlı düzeçleme</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Zorunlu düzeçleme</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>Tartım / kalite</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>İsteğe bağlı düzeçleme</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Zorunlu düzeçleme</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>Düzeçleme uyarısı</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>Tartım profilleri</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Test ağırlıkları</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>Kalibrasyon hatırlatıcısı</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>Terazi/test ağırlıkları</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Teraziyi kilitle</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>İşlem yok</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Kalibrasyon süresi doldu</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>Servis hatırlatıcısı</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationDatePresenter_C</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Sonraki tarih</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Sonraki kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrasyon tarihi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>Kalibrasyon sertifikası tanımlaması</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 karakter</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Sonraki tarih</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation>Nötr</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Evrensel</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dozajlama</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensör modu</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>Çok kararlı</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Kararlı</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Kararsız</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Çok kararsız</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Çok hızlı</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Hızlı ve güvenilir</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Güvenilir</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Çok güvenilir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Gösterge</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibrasyon sertifikası ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Sonraki kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Kalibrasyon sertifikası</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ortam</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Tartım modu</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Değer onayı</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Okunabilirlik</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Sıfır kayması telafisi</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>En küçük net ağırlık</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>Ortam</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>Ekran okunabilirliği</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Tartım profili</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>En küçük net ağırlık birimi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>En küçük net ağırlık (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>Gösterge rengi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1...3 karakter</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Gösterge metni</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation>Evrensel</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dozajlama</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensör modu</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Çok hızlı</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Hızlı ve güvenilir</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Güvenilir</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Çok güvenilir</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Gösterge</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibrasyon sertifikası ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Sonraki kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Kalibrasyon sertifikası</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ortam</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Tartım modu</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Değer onayı</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Ekran okunabilirliği</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Sıfır kayması telafisi</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>En küçük net ağırlık</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>Tartım profili 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>Tartım profili 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>Tartım profili 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>Değer onayı</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Çok hızlı</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Hızlı ve güvenilir</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Güvenilir</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Çok güvenilir</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>Tartım modu</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Evrensel</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dozajlama</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensör modu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Dara kabını yerleştirin</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Ölçüm serisini başlat</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Sonuç eklemek için sonraki numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Sonuç eklemek için numuneyi yerleştirin</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Sonraki numuneyi yerleştirin ve sonuç ekleyin</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Numuneyi yerleştirin ve sonuç ekleyin</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Ölçüm serisine devam et</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Numuneyi kaldırın</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Dara alınıyor...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Sıfırlanıyor...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Depolama sınırına ulaşıldı</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>Sürekli alma modunu başlat (her %n saniyede)</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Gönderiliyor...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>Sürekli alma modu etkin (her %n saniyede)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamla</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Almayı başlat</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Almayı durdur</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>Ağırlık alınıyor...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>Teraziyi düzeçleyin</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Dara kabını yerleştirin</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Ağırlık dara aralığı dışında</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Dara alınıyor...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Ağırlık sıfırlama aralığı dışında</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Sıfırlanıyor...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Ağırlık ilk sıfırlama aralığı dışında</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>İlk sıfırlama...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ayarlama sürüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Kararlı ağırlık bekleniyor...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>ayar aralığın altında</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>ayar aralığın üstünde</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Ağırlık ilk sıfırlama aralığı dışında</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Ağırlık sıfırlama aralığı dışında</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Ağırlık dara aralığı dışında</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Değer tolerans içinde</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>İş akışı sonuçları</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Ayarlama sonuçları</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Test sonuçları</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>Verilerin ve ayarların içe aktarılması tamamlandı.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Terazi yeniden başlatılacak.</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>Girin</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>Dört ayağın da sağlam durduğundan emin olun, ardından İleri&apos;ye dokunun.</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>Teraziyi ayaklarıyla düzeçleyin, ardından İleri&apos;ye dokunun.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>Terazinin eğilebilmesi için kelepçeyi gevşetin, ardından İleri&apos;ye dokunun.</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>Teraziyi düzeçleyin, kelepçeyi yeniden sıkın, ardından İleri&apos;ye dokunun.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Düzeç merkezleme ayarı</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Hazırlık</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Adım %1 / 3</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>Kabarcık sol hedef dairesine gelene kadar teraziyi eğin, ardından İleri&apos;ye dokunun.</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>Kabarcık sağ hedef dairesine gelene kadar teraziyi eğin, ardından İleri&apos;ye dokunun.</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>Kabarcık orta daireye gelene kadar teraziyi düzeçleyin, ardından İleri&apos;ye dokunun.</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Düzeç sensörü hazır değil</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Hedefte</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>Hedefe yakın</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>Hedeften uzak</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>Kabarcık iç daireye gelene kadar dört düzeçleme ayağını çevirin; dört ayağın da sağlam durması gerekir.</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>Kelepçeyi gevşetin, kabarcık iç daireye gelene kadar teraziyi eğin ve kelepçeyi yeniden sıkın.</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>Kabarcık iç daireye gelene kadar arkadaki iki düzeçleme ayağını çevirin.</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>Düzeçleme yardımı</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Düzeç sensörü hazır değil</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>Düzeçli</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>Yeterince düzeçli</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Düzeç dışı</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>Düzeç sensörü yanıt vermiyor. Teraziyi kontrol edin veya servisi arayın.</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>Terazi düzeç dışıyken tartım engellenir.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>LicensingInformationScreen</name>
    <message>
        <source>Licensing information</source>
        <translation>Lisans bilgileri</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>Servis menüsü</translation>
    </message>
</context>
<context>
    <name>MessageLevelScreen</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ağırlık</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Ağırlıklar</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Düzeç</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Fabrika sıfırlaması</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamla</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Very stable</source>
        <translation>Çok kararlı</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Kararlı</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Kararsız</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Çok kararsız</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>Otomatik / uyarlanabilir</translation>
    </message>
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>Onarım verilerinin ve ayarların geri yüklenmesi tamamlandı.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Terazi yeniden başlatılacak.</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>Numune %1 (ölçüm sürüyor)</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>Sonraki numune varsayılanları (numune %1)</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>Sonraki numune (ölçüm sürüyor)</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>Sonraki numune</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>&quot;Numune&quot; türünde tanımlama tanımlanmadı.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Numune ID</translation>
    </message>
</context>
<context>
    <name>SCR_DatePicker_C</name>
    <message>
        <source>Jan</source>
        <translation>Oca</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Şub</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Nis</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Haz</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Tem</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Ağu</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Eyl</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Eki</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Kas</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Ara</translation>
    </message>
</context>
<context>
    <name>SCR_MessagePresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Lütfen servis temsilcinize başvurun.</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>Hata devam ederse lütfen servis temsilcinize başvurun.</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>Kaynak %1, olay %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritik hata</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Kritik olmayan hata</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Tarih ve saat kayboldu</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Yedek pil bitti.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Tip verileri hasarlı.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Cihaz sıfırlanacak ve yeniden başlatılacak.</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>Tarih ve saat ayarlarını kontrol edin.</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Hata ayrıntısı</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Sistem hatası</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Veri belleği arızalı.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Yanlış hücre verileri.</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>Standart ayarlama yok.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Program belleği arızalı.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Sıcaklık sensörü arızalı.</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Yanlış yük hücresi markası.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Yanlış tip veri seti.</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>Bellek dolu.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Yanlış yasal ilgili kimlik doğrulaması.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Tartım köprüsüyle iletişim mümkün değil.</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Beklenmeyen başlatma sorunu</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>Terazi başlatılırken bir sorun oluştu. Bazı veriler bellekten doğru okunamadı.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Rüzgarlıkla iletişim mümkün değil.</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>Kullanıcı verileri hasarlı. Bazı kullanıcı ayarları doğru okunamadı.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>Rüzgarlık</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>Rüzgarlık hatası.</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Yanlış kullanıcı verileri</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Kullanıcı verileri hasarlı.</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>Bazı kullanıcı verileri veritabanından doğru okunamadı.</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>Teraziyi kapatmayın.</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>10 dakika bekleyin, ardından teraziyi yeniden başlatın.</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>Yeniden başlattıktan sonra tarih ve saat ayarlarını kontrol edin.</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>Teraziyi yeniden başlatın.&lt;br&gt;&lt;/br&gt;Yeniden başlatıldıktan sonra yazılım alt sistemi otomatik olarak yeniden yüklenir.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Kaynak %1, olay %2.</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Destek dosyasını kaydet</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Hata ayrıntıları</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>Devam eden işlem: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n numune</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>%1/%2 tamamlandı</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>numune</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>numune</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Dara ağırlığı</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>İlk ağırlık</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Son ağırlık</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Son ağırlık %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>Geri tartımlar %1 tamamlandı</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>Tüm son ağırlık değerleri %1 toplandı.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>Son tartımlar %1 ile devam edin.</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Terazinin düzeç durumu belirlenemiyor.</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>Lütfen teraziyi kapatıp yeniden açın.</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>Düzeç durumu bilinmiyor</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>Güç tasarrufu modunu başlat</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Son değeri sil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>Son ölçülen değeri silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>Bir sistem hatası oluştu.</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>Teraziyi yeniden başlatın veya fabrika ayarlarına sıfırlayın.</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>Kaydedilmemiş değişiklikler var. Güç tasarrufu modu başlatılamıyor.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>Değişikliklerinizi iptal edip güç tasarrufu modunu başlatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>Tüm değişiklikleriniz kaybolacak.</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>Güç tasarrufu modu başlatılamıyor.</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Güç tasarrufu modu</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>Güç tasarrufu modu başlatılıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>Güç tasarrufu modu başarısız</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>Güç tasarrufu modu etkinleştirilemedi,
lütfen USB belleğin kullanımda olup olmadığını kontrol edin.</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>Tartım profili kullanımda</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>şu anda aşağıdaki etkinlikler tarafından kullanılıyor (devam eden ölçümler):</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>Kaydedilen değişiklikler, tüm ölçümler tamamlanır tamamlanmaz uygulanacak.</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Ölçülen tüm ağırlık değerlerini sıfırla</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>Seçilen numunelerin ölçülen tüm ağırlık değerlerini sıfırlamak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>Sıfırlamadan sonra numuneler yeniden ölçülebilir.</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>Formülasyonu durdur</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Geçerli formülasyonu gerçekten durdurmak istiyor musunuz?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Not: Eklediğiniz sonuçlar kaybolacak.</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>Toplamayı durdur</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Geçerli toplamayı gerçekten durdurmak istiyor musunuz?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Not: Eklediğiniz sonuçlar kaybolacak.</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>Fark tartımını durdur</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>Geçerli fark tartımı ölçümünü gerçekten durdurmak istiyor musunuz?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Not: Topladığınız değerler kaybolacak.</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>Düzeçleme işlemi tamamlanmadı</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>Bazı düzeçleme adımları tam olarak gerçekleştirilmedi.</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>Lütfen teraziyi belirtildiği gibi düzeçleyin ve/veya bitirme talimatlarıyla devam edin.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Kaydetme başarısız</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Ayarlar kaydedilemedi.</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Hassasiyet testi</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Tekrarlanabilirlik testi</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Eksantriklik testi</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Dahili ayarlama</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>bilinmeyen test veya ayarlama</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Tartım</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Sayma</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formülasyon</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamik</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Fark tartımı</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrol tartımı</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Geri tartım</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Harici ayarlama</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>Harici ayarlama</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>Dahili ayarlama</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>Ağırlığı al</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Sıfırlama</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>İlk sıfır</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>Dara alma</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>Servis ayarlaması</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>Bilinmeyen işlem</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>Yetkili bir kullanıcıyla oturum açın.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>&quot;Kalite yönetimi&quot; erişim yetkisine sahip kullanıcılar oturum açıp terazinin kilidini açabilir. Diğer tüm kullanıcılar teraziye erişemez.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Oturumunuz kapatılacak ve terazi kilitlenecek.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>&quot;%1&quot; başarısız oldu.</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>Kilitleme tarihi: %1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Ayarlama başlatılamıyor. Devam etmeden önce devam eden işlemi tamamlayın, duraklatın veya sonlandırın.</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>Teraziyle çalışmaya devam edebilirsiniz, ancak toplanan/gönderilen her sonuç &quot;geçersiz&quot; olarak işaretlenecektir.</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>Lütfen doğru test ağırlığını yerleştirin:</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>Devam eden ayarlama</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>Uygun test ağırlığı yok.</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>Test başlatılamıyor.</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>Ayarlama başlatılamıyor.</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>Not: Nominal ağırlık aralığı: </translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>Gerçek ağırlık tanımlanmalıdır.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>&quot;Test ağırlıkları&quot; ayarlar alanına gidin ve geçerli test yapılandırmasını karşılayan bir test ağırlığı ekleyin.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>&quot;Test ağırlıkları&quot; ayarlar alanına gidin ve geçerli ayarlama yapılandırmasını karşılayan bir test ağırlığı ekleyin.</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>Nominal ağırlık:</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>Test ağırlığı adı:</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>Bu ada sahip bir %1 ağırlığı zaten var.</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>Devam eden test</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>Devam etmeden önce lütfen &quot;Harici ayarlama&quot; işlemini tamamlayın veya sonlandırın.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>Devam etmeden önce lütfen &quot;Dahili ayarlama&quot; işlemini tamamlayın veya sonlandırın.</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>Devam eden ağırlık alma</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>Devam etmeden önce lütfen &quot;Ağırlığı al&quot; işlemini tamamlayın veya sonlandırın.</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>Devam eden sıfırlama</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>Devam etmeden önce lütfen &quot;Sıfırlama&quot; işlemini tamamlayın veya sonlandırın.</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>Devam eden ilk sıfırlama</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>Devam etmeden önce lütfen &quot;İlk sıfırlama&quot; işlemini tamamlayın veya sonlandırın.</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>Devam eden dara alma</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>Devam etmeden önce lütfen &quot;Dara alma&quot; işlemini tamamlayın veya sonlandırın.</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>Devam etmeden önce lütfen hassasiyet testini tamamlayın veya sonlandırın.</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>Devam etmeden önce lütfen tekrarlanabilirlik testini tamamlayın veya sonlandırın.</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>Devam etmeden önce lütfen eksantriklik testini tamamlayın veya sonlandırın.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>Devam etmeden önce lütfen &quot;Ayarlama&quot; işlemini tamamlayın veya sonlandırın.</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>Devam eden düzeç merkezleme ayarı</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>Devam etmeden önce lütfen &quot;Düzeç merkezleme ayarı&quot; işlemini tamamlayın veya sonlandırın.</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>Ağırlık alınıyor</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>İlk sıfırlama</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>%1 başarısız oldu.</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>Kullanıcı adı veya şifre geçersiz.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>Bu ada sahip kullanıcı mevcut değil.</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>Bu ada sahip kullanıcının şifresi yok.</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>Bu ada sahip kullanıcının kullanıcı yönetimini düzenleme yetkisi yok.</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>Bunu gerçekleştirmek için yetkili bir kullanıcının oturum açması gerekir.</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>Şu erişim yetkisine sahip kullanıcılar:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>servis modunu etkinleştirebilir. Diğer tüm kullanıcılar bu işlemi gerçekleştiremez.</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>PIVE&apos;ye bağlanabilir. Diğer tüm kullanıcılar bu işlemi gerçekleştiremez.</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Sıcaklık değişimi</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Açılış</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>Başlangıç saati 1:</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>Başlangıç saati 2:</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>Başlangıç saati 3:</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>Dahili ayarlamanın zamanı geldi.</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>Başlatma koşulu:</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>Ayarlama zaten başlatıldı.</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>&apos;As found&apos; testi başarısız oldu.</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>&apos;As left&apos; testi başarısız oldu.</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>Dahili ayarlama başarısız oldu.</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>Harici ayarlama başarısız oldu.</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>Dahili ayarlama zaten başarısız oldu.</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>Test zaten başlatıldı.</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Test başlatılamıyor. Devam etmeden önce devam eden işlemi tamamlayın, duraklatın veya sonlandırın.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test başarısız - Olası tekrar sayısı: %1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Tüm tekrarlar başarısız olduğunda oturumunuz kapatılacak

ve terazi kilitlenecek.</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>Terazi manuel olarak kilitlendi.</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>Kullanıcı adı: %1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>Ayarlama başarısız - Terazi kilitli</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>Terazi kilitlendi.</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1, %2 kez başarısız oldu.</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>Artık tekrar mümkün değil. Oturumunuz kapatıldı ve terazi kilitlendi.</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>Test ağırlığının kalibre edilmesi gerekiyor ve artık kullanılmamalıdır.</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>Test devam edemez ve başarısız olacak.</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>Bu testin kullandığı test ağırlığının süresi doldu.</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>Son kullanma tarihi:</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>Test ağırlığının kalibre edilmesi gerekiyor ve artık kullanılmamalıdır. Test tekrarlanamaz.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>&quot;Kalite yönetimi&quot; erişim yetkisine sahip kullanıcılar oturum açıp terazinin kilidini açabilir. Diğer tüm kullanıcılar teraziye erişemez.</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>Bu harici ayarlamanın kullandığı test ağırlığının süresi doldu.</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>Ayarlama iptal edilecek.</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>Test iptal edilecek.</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>Tartım profili adı</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibrasyon sertifikası ID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Sonraki kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>İşlem bittiğinde tartım profili ayarlar alanına gidin ve kalibrasyon tarihlerini güncelleyin/doğrulayın.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>Kalibrasyon sertifikasının süresi doldu. Terazinin kalibre edilmesi gerekiyor.</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>Kalibrasyon sertifikasının süresi yakında dolacak. Terazinin kalibre edilmesi gerekiyor.</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Devam etmeden önce devam eden işlemi tamamlayın, duraklatın veya sonlandırın.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>Kalibrasyon sertifikasının süresi doldu. Terazinin kalibre edilmesi gerekiyor ve terazi kilitlendi.</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>Kilitleme tarihi:</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>Ağırlık adı</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Ağırlık seti ID</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>Test ağırlığının kalibre edilmesi gerekiyor. Test ağırlıkları tanımlanan sonraki kalibrasyon tarihinden sonra kullanılamaz.</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>İşlem bittiğinde test ağırlığı ayarlar alanına gidin ve sonraki kalibrasyon tarihini güncelleyin.</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>Sonraki servis tarihi: %1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>Son servisten bu yana geçen saat: %1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>Yanlış test ağırlığı</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>Yeterli test ağırlığı yok</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>Kombine ağırlıklar en az iki ve en fazla üç test ağırlığı gerektirir.</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>Testi iptal et</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>Testi gerçekten iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>Ayarlamayı iptal et</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>Ayarlamayı gerçekten iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>Ayarlama başarısız</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Terazi kilitli</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>Test ağırlığının süresi doldu</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>Test ağırlığı kullanımda</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Servis zamanı</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>Lütfen QUORBEL PRALDE servis temsilcinize başvurun.</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>Toplam ağırlık çok büyük</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>Dara kabı ve nominal ağırlığın toplam ağırlığı çok büyük, maksimum yük aşılacak.</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>Lütfen daha hafif bir dara kabı kullanın veya nominal ağırlığı uyarlayın.</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>Uygun test ağırlığı yok</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>Yeterli test ağırlığı yok.</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>Test ağırlığı seçilemiyor</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>Zaten üç test ağırlığı seçildi.</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>Tanımlanan minimum ağırlık sınıfı için yeterli test ağırlığı yok.</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>Lütfen aynı veya daha iyi ağırlık sınıfında en az 2 &quot;Basit ağırlık&quot; tanımlayın veya farklı bir minimum ağırlık sınıfı seçin.</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>Mevcut ad</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>Lütfen farklı bir ad girin.</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Kararsız ağırlık</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>Test başarısız olacak.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Kimlik doğrulama başarısız</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Teraziyi kilitle</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>Teraziyi kilitlemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>Terazinin kilidini açmak için yetkili bir kullanıcının oturum açması gerekir.</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>Terazi kilitli</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>Terazinin kilidini aç</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>Terazinin kilidini açmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>Yetkisiz kullanıcı</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>Etkinleştirme mümkün değil</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE bağlantısını kes</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>PIVE bağlantısını kesmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>PIVE bağlantısı mümkün değil</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>Ayarlama iptal edildi.</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>Lütfen teraziye dokunmayın.&lt;br&gt;&lt;/br&gt;Lütfen ayarlama bitene kadar bekleyin veya iptal edin.</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>Ayarlama zamanı</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Saat senkronizasyonu başarısız</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>Saat, zaman sunucusuyla senkronize edilemedi.</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>Ağ bağlantısı durumunu ve zaman sunucusu yapılandırmasını kontrol edin.</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test başarısız</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test başarısız - Terazi kilitlenecek</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test başarısız - Terazi kilitli</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>Test ağırlığının süresi doldu - Terazi kilitlenecek</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>Aşağıdaki test ağırlıkları bir veya daha fazla kombine ağırlık tarafından kullanılıyor ve silinemez.</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>Test ağırlıklarını sil</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>Seçilen test ağırlıklarını listeden gerçekten silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>Bu test ağırlığı bir veya daha fazla kombine ağırlık tarafından kullanılıyor. Nominal ağırlığı değiştirirseniz kombine test ağırlıklarının ağırlığı güncellenir.</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>Değişiklikler hemen uygulanır ve test ağırlığı alanından çıkılırken kaydedilir.</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>Bu test ağırlığı bir veya daha fazla kombine ağırlık tarafından kullanılıyor. Seçilen test sınıfı gereken minimum ağırlık sınıfından düşük olduğundan seçilemez.</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>şu anda aşağıdaki etkinlikler tarafından kullanılıyor ve KAPALI konuma getirilemez:</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>Bu tartım profilini yine de KAPALI konuma getirmek istiyorsanız lütfen belirtilen etkinliklerin bağlamsal ayarlarına gidin ve farklı bir profil seçin.</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Terazi kalibrasyon zamanı yaklaşıyor</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Terazi kalibrasyon zamanı</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>Terazi kalibrasyon zamanı - Terazi kilitlenecek</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>Terazi kalibrasyon zamanı - Terazi kilitli</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Test ağırlığının kalibre edilmesi gerekiyor</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>Sonraki servisin zamanı geldi.</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>Servis aralığına ulaşıldı.</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>İçe aktarma sorunu</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>Geri yükleme sorunu</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>Dışa aktarma sorunu</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>Kaydetme sorunu</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>Yedekleme sorunu</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Verileri ve ayarları dışa aktar</translation>
    </message>
    <message>
        <source>export</source>
        <translation>dışa aktarmayı</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>&quot;%1&quot; mümkün değil.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>USB depolama cihazında yeterli boş alan yok.</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>Depolama cihazı yazmaya karşı korumalı olabilir.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Dışa aktarma sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>Dışa aktarma yeniden deneniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>seri numarası</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>yazılım sürümü</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>seri numarası ve yazılım sürümü</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>İçe aktarma dosyası başka bir teraziye ait (farklı: %1).</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>uygulama ayarları</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>kalite ayarları</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>uygulama ayarları ve kalite ayarları</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>Bazı %1 içe aktarılamıyor.</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>Yine de içe aktarmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>Geri yükleme dosyası başka bir teraziye ait (farklı: %1).</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>Bazı veriler ve ayarlar varsayılana sıfırlanabilir.</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>Yine de geri yüklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Verileri ve ayarları içe aktar</translation>
    </message>
    <message>
        <source>import</source>
        <translation>içe aktarmayı</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>kablo bağlı değil</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>bağlantı sorunu</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet: %1. Ethernet bağlantısı kesildi.</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>Lütfen tüm bağlantıları kontrol edin ve yeniden %1 deneyin.</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>kaydetme</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>dışa aktarma</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>%1 sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>Lütfen tüm bağlantıları kontrol edin ve yeniden dışa aktarmayı deneyin.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>Lütfen başka bir USB depolama cihazı bağlayın ve yeniden dışa aktarmayı deneyin.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>&quot;Verileri ve ayarları dışa aktar&quot; mümkün değil.</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>&quot;Destek dosyasını kaydet&quot; mümkün değil.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>Lütfen başka bir USB depolama cihazı bağlayın ve yeniden kaydetmeyi deneyin.</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>Yazılım güncellemesi başarısız oldu.</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>Terazinin önceki yazılım sürümüne geri yüklenmesi gerekiyor.</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>Bilinmeyen bir olay bildirildi!</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>Bilinmeyen bir olay bildirildi!.</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>Terazi önceki yazılım sürümüne geri yüklenemiyor.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Lütfen tüm bağlantıları kontrol edin ve yeniden göndermeyi deneyin.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL hizmeti</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle terazisi</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>İmleç konumuna ekle</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Veri aktarımı sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>&quot;%1&quot; hedefine veri aktarımı mümkün değil.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>%1 sonuçlarının gönderilmesini iptal etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>USB depolama cihazına dosya aktarımı mümkün değil.</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>Dosya sunucusuna dosya aktarımı mümkün değil.</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>Depolama cihazına dosya aktarımı mümkün değil.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Lütfen depolamayı ve klasörü kontrol edin ve yeniden göndermeyi deneyin.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>Gönderme işlemini (%1) iptal etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>Dosya sunucusuna dosya aktarımı mümkün değil.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>Tanımlı kimlik bilgilerini ve tüm bağlantıları kontrol edin ve yeniden göndermeyi deneyin.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>Tanımlı kimlik bilgilerini ve tüm bağlantıları kontrol edin ve yeniden dışa aktarmayı deneyin.</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>İçe aktarma sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>Dosya sunucusundan dosya içe aktarımı mümkün değil.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>Tanımlı kimlik bilgilerini ve tüm bağlantıları kontrol edin ve yeniden içe aktarmayı deneyin.</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>Kaydetme sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>Dosyanın dosya sunucusuna kaydedilmesi mümkün değil.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>Tanımlı kimlik bilgilerini ve tüm bağlantıları kontrol edin ve yeniden kaydetmeyi deneyin.</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>Yedekleme sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>Dosya sunucusuna yedekleme mümkün değil.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>Tanımlı kimlik bilgilerini ve tüm bağlantıları kontrol edin ve yeniden yedeklemeyi deneyin.</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>Geri yükleme sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>Dosya sunucusundan geri yükleme mümkün değil.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>Tanımlı kimlik bilgilerini ve tüm bağlantıları kontrol edin ve yeniden geri yüklemeyi deneyin.</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>Eski sürüm yazılımı koruyabilir, yazılımı farklı bir sürüme güncelleyebilir veya servis temsilcinize başvurabilirsiniz.</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>Beklenmeyen bir yazılım sorunu oluştu.</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>Yazılım önceki sürüme düşürüldü (%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>Bu ada sahip bir kullanıcı zaten var.</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>Bu ada sahip bir grup zaten var.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Şifre değiştirildi</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>Şifre tanımlandı</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Cihaz tanımlaması</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Eşleştirme kodu</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[Cihaz BT ID]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>Bir USB depolama cihazı bağlayın.</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>Bir USB depolama cihazı bağlayın veya &quot;Dosya sunucusu&quot; hizmetini etkinleştirin.</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>Dosya sunucusu algılanamıyor.</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>Dosya sunucusuna tanımlı kimlik bilgileriyle erişilemiyor.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>kaydetmeyi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>USB depolama cihazına yönelik &quot;%1&quot; işlemi mümkün değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>Dosya sunucusuna yönelik &quot;%1&quot; işlemi mümkün değil.</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>Lütfen depolama cihazını kontrol edin ve yeniden %1 deneyin.</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>%1 hedefine dosya aktarımı mümkün değil.</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>dosya sunucusu</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>&quot;Onarım verilerini yedekle&quot; mümkün değil.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Terazi yeniden başlatılacak.</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>Not: İçe aktarmadan sonra terazi yeniden başlatılır, bu biraz zaman alabilir.</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>Kaydetmeyi iptal et</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>Göndermeyi iptal et</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>USB depolama cihazını çıkarmayın.</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>Güç bağlantısını kesmeyin.</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>Terazi güncelleme sırasında otomatik olarak yeniden başlar.</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>Yazılım güncelleme sorunu</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>Yazılım güncellemesi başarısız</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>Güncelleme sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>Depolama cihazı bulunamadı</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>Dosya sunucusunun yapılandırmasını ve bağlantı durumunu kontrol edin ve tekrar deneyin.</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>Şifre sıfırlama değiştirildi</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>Yeni şifre kaydettikten sonra etkin olacak.</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>Dışa aktarmayı iptal et</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>Verilerin ve ayarların dışa aktarılmasını iptal etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>İçe aktarma dosyası bu teraziyle uyumlu değil ve içe aktarılamaz.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>Lütfen uygun bir dosya seçin ve yeniden içe aktarmayı deneyin.</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>Geri yükleme dosyası bu teraziyle uyumlu değil ve içe aktarılamaz.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>Lütfen uygun bir dosya seçin ve yeniden geri yüklemeyi deneyin.</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>Depolama cihazını kontrol edin ve yeniden yedeklemeyi deneyin.</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>Yedekleme sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>Tüm bağlantıları kontrol edin ve yeniden yedeklemeyi deneyin.</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>İçe aktarma dosyası bozuk olabilir ve okunamıyor.</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>Lütfen dosyayı kontrol edin ve yeniden içe aktarmayı deneyin.</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>Geri yükleme dosyası bozuk olabilir ve okunamıyor.</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>Dosyayı kontrol edin ve yeniden geri yüklemeyi deneyin.</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>Başka bir USB depolama cihazı bağlayın ve yeniden yedeklemeyi deneyin.</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>Tüm kullanıcılar - geçerli etkin kullanıcı dahil - değiştirilebilir veya kaldırılabilir.</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>Teraziyi fabrika ayarlarına sıfırla</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>Teraziyi sıfırlamak, tüm kullanıcı verilerini silmek ve yapılandırmayı fabrika ayarlarına döndürmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>Destek dosyasının kaydedilmesini iptal etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>Kurulum uyarısı</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>Yazılım güncelleme dosyası bu teraziyle uyumlu değil ve kopyalanamaz.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>Lütfen uygun bir dosya seçin ve yeniden güncellemeyi deneyin.</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>Seçilen yazılım güncellemesine bu terazi için izin verilmiyor ve kurulamaz.</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>Başka bir dosya seçin ve yazılımı yeniden güncellemeyi deneyin.</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>Bir şeyler ters gitti!</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>Yazılım geri yüklemesi başarısız oldu.</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>Yazılım güncellemesini yeniden çalıştırmayı deneyebilirsiniz.</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>Yazılım sürüm düşürme uyarısı</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>Yazılımın sürümünü düşürmeyi seçtiniz.</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>Tüm ayarlar ve veriler kaybolur.</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>Yine de sürümü düşürmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>Lütfen bir USB depolama cihazı bağlayın.</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>Yazılım güncelleniyor</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>Yazılım güncelleniyor......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Dosya USB depolamaya aktarılamıyor.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Lütfen başka bir USB depolama cihazı bağlayın ve yeniden göndermeyi deneyin.</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>Yazdırma sorunu</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Yazdırma sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Yazdırma mümkün değil.</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>Yazdırma yeniden deneniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>Aktarım sorunu</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>Aktarım yeniden deneniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>Yedeklemeyi iptal et</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>Onarım verilerinin yedeklenmesini iptal etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>İptal ediliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>Dokunmatik ekran güncellemesi</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>Dışa aktarma testi başarısız</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>Dosyalar dışa aktarılamıyor.</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>Doğrulama sorunu</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>Dosya sunucusu ayarları doğrulanamıyor.</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>Ağ devre dışı</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>Dosya sunucusu ayarlarını kaydetmek ve hizmetle çalışmak istiyorsanız Ethernet&apos;i AÇIK konuma getirin.</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>Yazılım sürüm düşürme</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>Veri taşıma sırasında bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Kullanıcıyı sil</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>Kullanıcıyı gerçekten silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>Şifre kaydettikten sonra devre dışı olacak.</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Bluetooth bağlantı isteği</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>Bir cihaz teraziye bağlanmak istiyor.</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>Lütfen eşleştirme kodunu kontrol edin ve bağlantı işlemini başlatın.</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>Dosya sunucusunun yapılandırmasını ve bağlantı durumunu kontrol edin.</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>&quot;Sıfır&quot; sonuç değeri kabul aralığının dışında. Sonuç istatistikten hariç tutuldu.</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>Sonuç değeri tanımlı kabul aralığının dışında. Sonuç istatistikten hariç tutuldu.</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>&quot;Sıfır&quot; ağırlık değeri kabul aralığının dışında. Sonuç istatistikten hariç tutuldu.</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>Ağırlık değeri tanımlı kabul aralığının dışında. Sonuç istatistikten hariç tutuldu.</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>Kabul aralığı:</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>Az önce 999. sonucu eklediniz.</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>Az önce 999. darayı eklediniz.</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>Sonuç depolama sınırına ulaşıldı.</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>Dara depolama sınırına ulaşıldı.</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>Bu değere sahip bir &quot;Numune ID&quot; zaten var.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>Lütfen farklı bir değer girin.</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>%1 sürüyor.</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>Düzeçlemeden sonraki otomatik ayarlama başlatılamıyor.</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>İptali onaylamadan önce lütfen kelepçeleri belirtildiği gibi başlangıç konumuna geri çevirin.</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>İptali onaylamadan önce lütfen ayağı en alt konuma çevirin.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ağırlık</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>aşırı yük</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>düşük yük</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>Tüm farklar hesaplandı.</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>(%1/%2 numune).</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>Henüz tüm farklar hesaplanmadı.</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>(%1/%2 numune tamamlanmadı).</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>Tüm farklar hesaplandı (%1/%1).</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>Numunenin daha fazla işlem görmesi gerekiyorsa ek bir geri tartım eklemek için &quot;+&quot; simgesine dokunun.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>%1 öğesini silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>çıktı</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Çıktı</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>dosya dışa aktarma</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Dosyayı dışa aktar</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>Cihaz şu anda gönderme sırasında %1 için kullanılıyor.</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>Cihazı kaldırırsanız &quot;%1&quot; işlevi kullanılamayacak.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>&quot;%1&quot; şu anda gönderme sırasında veri aktarımı için kullanılıyor.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>Hizmeti KAPALI konuma getirip değişiklikleri kaydederseniz &quot;Veri aktar&quot; işlevi otomatik olarak KAPALI konuma getirilir.</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dosya sunucusu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>&quot;%1&quot; şu anda gönderme sırasında dosya dışa aktarma için kullanılıyor.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>Hizmeti KAPALI konuma getirip değişiklikleri kaydederseniz &quot;Dosyayı dışa aktar&quot; işlevi otomatik olarak KAPALI konuma getirilir.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>&quot;%1&quot; portu şu anda başka bir hizmet tarafından kullanılıyor ve kabul edilemez.</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>Lütfen farklı bir numara girin.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232 dönüştürücü</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>device</source>
        <translation>cihaz</translation>
    </message>
    <message>
        <source>service</source>
        <translation>hizmet</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>Devre dışı bırak</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1, %2 arayüzü için zaten yapılandırılmış.</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Yeni cihazı %1 arayüzüyle kullanmak istiyorsanız lütfen mevcut %2 öğesini başka bir arayüz için yeniden yapılandırın veya &quot;%3&quot; seçeneğini kullanın.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Yeni hizmeti %1 arayüzüyle kullanmak istiyorsanız lütfen mevcut %2 öğesini başka bir arayüz için yeniden yapılandırın veya &quot;%3&quot; seçeneğini kullanın.</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1, USB arayüzü için zaten yapılandırılmış.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>Yeni hizmeti USB arayüzüyle kullanmak istiyorsanız lütfen mevcut hizmeti başka bir arayüz için yeniden yapılandırın veya devre dışı bırakın.</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>Sıfırlama mümkün değil.</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>Kefedeki ağırlığı azaltın.</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>Kefedeki ağırlığı artırın.</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>Ağırlık, ilk sıfırlama aralığı sınırının üstünde.</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>Ağırlık, ilk sıfırlama aralığı sınırının altında.</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Ağırlık sıfırlama aralığı dışında</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Ağırlık dara aralığı dışında</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>Ağırlık, sıfırlama aralığı sınırının üstünde.</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>Ağırlık, sıfırlama aralığı sınırının altında.</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>Ağırlık, dara aralığı sınırının üstünde.</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>Ağırlık, dara aralığı sınırının altında.</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>Dara alma mümkün değil.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>Aynı türde bir cihaz zaten bağlı ve kullanıma hazır.</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>Yeni cihazı (%1) kullanmak istiyorsanız lütfen her iki cihazın bağlantısını kesin ve yenisini yeniden bağlayın.</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>Servis kodu</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Şifreler eşleşmiyor</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>Yeni şifre ve onaylanan şifre eşleşmiyor.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>İşlev kullanılamıyor.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>İşlevle çalışmak istiyorsanız lütfen Kullanıcı yönetimini AÇIK konuma getirin.</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>Değişiklikler, genel ayarlar alanı kaydedildikten sonra uygulanacak.</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Ölçümü iptal et</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>Devam etmeden önce devam eden işi tamamlayın veya sonlandırın.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Değişiklikleri iptal et</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>Değişikliklerinizi iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>Arayüz kullanımda</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>Cihaz zaten yapılandırılmış</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>Lütfen bu kodu QUORBEL PRALDE servis temsilcisine verin.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Yanlış şifre</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>Lütfen doğru bir şifre girin.</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>İzin verilmeyen ad</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>&quot;Service&quot; ve &quot;System&quot; kullanıcı adı olarak kullanılamaz.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Saat senkronizasyonu</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>İşlevle çalışmak istiyorsanız Ethernet&apos;i AÇIK konuma getirin.</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>Son sonucu sil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>Son eklenen sonucu listeden silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>Seriyi durdur</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>Geçerli seriyi gerçekten durdurmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>Not: Eklediğiniz sonuçlar kaybolacak.</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Sayacı sıfırla</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>Tanımlama sayacını gerçekten varsayılana sıfırlamak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>Uygulama ayarlarında tanımlanan sayaç değeri uygulanacak.</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>Değer kabul aralığının dışında</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Depolama sınırına ulaşıldı</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>Mevcut değer</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>Ayarlama başlatılamıyor</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Düzeç merkezleme ayarı</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>Düzeç göstergesi merkezleme ayarı, su kabarcığının tam merkez konumunu belirler ve olası kaymaları düzeltir.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Talimatları dikkatle izleyin.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Not: Ayarı yalnızca düzeçleme yardımı doğru çalışmadığında yapın.</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>Düzeç merkezleme ayarını iptal et</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>Düzeç merkezleme ayarını iptal etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>Düzeç sensörü önceki durumuna sıfırlanacak.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>Yoğunluk ölçümünü gerçekten iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>Doldurma ölçümünü gerçekten iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>Dinamik tartım ölçümünü gerçekten iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>Dinamik tartım ölçümü iptal edildi.</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>Negatif ağırlık</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>Negatif ağırlık değerleri gönderilemez veya sonuçlara eklenemez.</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Ölçümü durdur</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>Geçerli geri tartım ölçümünü gerçekten durdurmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>Not: Topladığınız değerler kaybolacak.</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>Ölçümü tamamla</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>Fark henüz hesaplanmadı.</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>Geçerli geri tartım ölçümünü gerçekten tamamlamak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>Numuneler tamamlandı</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Sonuçları kontrol edin ve fark tartımını tamamlayın.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Gerekirse seçilen numunelere ek numuneler veya geri tartımlar ekleyin ve tartım sırasıyla devam edin.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Fark tartımını tamamla</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Geçerli fark tartımı ölçümünü gerçekten tamamlamak istiyor musunuz?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Tamamlamadan önce:&lt;br&gt;&lt;/br&gt;Sonuçları kontrol edin. Gerekirse seçilen numunelere ek numuneler veya geri tartımlar ekleyin ve tartım sırasıyla devam edin.</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>Dökülme düzeltmesi başarısız</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>Kararsız ağırlık.</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>İlk ağırlık düzeltilemedi.</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>Numune tamamlandı</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>Otomatik sıfır etkin</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>&quot;Otomatik sıfır&quot; işlevi şu anda etkin.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>&quot;Dökülme düzeltmesi&quot; işlevini kullanıp devam ederseniz &quot;Otomatik sıfır&quot; işlevi otomatik olarak devre dışı bırakılır.</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>Dökülme düzeltmesi etkin</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>&quot;Dökülme düzeltmesi&quot; işlevi şu anda etkin.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>&quot;Otomatik sıfır&quot; işlevini kullanıp devam ederseniz &quot;Dökülme düzeltmesi&quot; işlevi otomatik olarak devre dışı bırakılır.</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>Ölçüm serisi etkin</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>&quot;Ölçüm serisi&quot; işlevi şu anda etkin.</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>&quot;Sürekli&quot; alma modunu kullanıp devam ederseniz &quot;Ölçüm serisi&quot; işlevi devre dışı bırakılır.</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>Sürekli mod seçildi</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>&quot;Sürekli&quot; ağırlık alma modu şu anda seçili.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>&quot;Ölçüm serisi&quot; işlevini kullanıp devam ederseniz ağırlık alma modu &quot;Kararlı&quot; olarak ayarlanır.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Bağlantı başarısız</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>Cihazla eşleştirme / bağlantı mümkün değil.</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Sluvor testi</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>Sluvor testi sürüyor ...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>Sluvor testi bittiğinde lütfen teraziyi yeniden başlatın!</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Lisans sözleşmesi (EULA)</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>Teraziyi kullanmak için yazılıma ait Quorbel-Pralde Son Kullanıcı Lisans Sözleşmesi&apos;ni (EULA) kabul etmeniz gerekir.</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>Atanan grup değişikliği</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>Şu anda oturum açmış durumdasınız ve atanan grubunuzu değiştirdiniz.</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>Kullanıcı ayarlarını kaydettikten sonra oturumunuz otomatik olarak kapatılacak.</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>Değişiklikler oturum açıldıktan sonra uygulanacak.</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Hata yönetimi</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>Bu işlev, &quot;Testleri yapılandırma&quot; erişim yetkisine sahip kullanıcıların terazi otomatik olarak kilitlenmeden önce izin verilen test başarısızlığı sayısını tanımlamasını sağlar.</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>Uygulanmamış özellik</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>Bu özellik henüz uygulanmadı! Daha sonra uygulanacak.</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>Kullanıcı yönetimini devre dışı bırak</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>Oturumunuz otomatik olarak kapatılacak.</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>&quot;Teraziyi kilitle&quot; işlevi artık kullanılamayacak.</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>İletişimi engelle</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>Tüm arayüzler engellenecek ve bağlı cihazlar, hizmetler veya harici sistemler artık kullanılamayacak.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;Terazi iletişimiyle ilgili tüm ayarlar ve işlevler gizlenecek.</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>Kullanıcı yönetimi etkin</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>Artık &quot;Administrator&quot; kullanıcısı olarak oturum açtınız ve tüm sistem alanlarına erişiminiz var.</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>Kullanıcı yönetimi ayarları menü alanında bulunur. &quot;Administrator&quot; kullanıcısı için bir şifre tanımlanması önerilir.</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Kalibrasyon süresi doldu</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>Bu işlev, terazi kalibrasyon sertifikasının süresi dolar dolmaz teraziyi kilitler.</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Cihazı sil</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>Olası cihaz hasarı</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>&quot;İkinci ekran&quot;ı seçerseniz önce RS232 arayüzüne başka bir cihazın bağlı olmadığından emin olun.</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>Diğer cihazlar voltaj nedeniyle hasar görebilir.</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>Çıktı testi başarısız</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>Test sayfası yazdırılamıyor.</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>Lütfen yazıcının yapılandırmasını ve bağlantı durumunu kontrol edin ve tekrar deneyin.</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>şu anda aşağıdaki cihazlar/hizmetler tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>Arayüzü KAPALI konuma getirip değişiklikleri kaydederseniz cihazlar listeden kaldırılır ve hizmetler otomatik olarak devre dışı bırakılır.</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>Hizmet kullanımda</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Port kullanımda</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Değer aralık dışında</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>Değer aralığın dışında ve kabul edilemez.</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>Geçerli aralık:</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Ağırlık ilk sıfırlama aralığı dışında</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>Aynı türde bir cihaz zaten yapılandırılmış ve kullanıma hazır.</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>Yeni cihazı kullanmak istiyorsanız lütfen yapılandırmaya devam edin.</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>Yeni cihaz kaydettikten sonra kullanıma hazır olacak. Mevcut cihaz otomatik olarak değiştirilecek.</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>Cihaz tanınmadı</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>Bağlı cihazın biçimi desteklenmiyor. Cihaz kullanılamaz.</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Şifre sıfırlama talep et</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>Geçici bir şifre alacaksınız.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Ayarlar kaydedildi</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>Ayarlar kaydedildi ve hâlâ uygulanıyor.</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Test zamanı - Hassasiyet</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Test zamanı - Tekrarlanabilirlik</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Test zamanı - Eksantriklik</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Ayarlama zamanı - Dahili</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Test zamanı yaklaşıyor - Hassasiyet</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Test zamanı yaklaşıyor - Tekrarlanabilirlik</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Test zamanı yaklaşıyor - Eksantriklik</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>%1 zamanı yaklaşıyor.</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>Kaydedilmemiş veriler var. Test başlatılamıyor. Devam etmeden önce lütfen değişiklikleri kaydedin.</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>Test zaten sürüyor.</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>Her %1 saatte bir hatırlatılacaksınız.</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>Test başlatılamıyor. Devam etmeden önce lütfen değişikliklerinizi kaydedin.</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>%1 zamanı geldi.</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>Test yapılmadığı sürece hiçbir tartım uygulamasıyla çalışamazsınız.</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>Terazi düzeç dışı olduğu sürece çalışma için hiçbir ağırlık değeri alamaz ve kullanamazsınız.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>Test zamanı yaklaşıyor</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>Test zamanı</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Terazi düzeç dışı</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>Terazi düzeç dışı.</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>Çalışmaya devam etmeden önce lütfen teraziyi düzeçleyin.</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>Önceki ayarlar korunuyor.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>Yeni hizmeti USB arayüzüyle kullanmak istiyorsanız lütfen mevcut cihazı başka bir arayüz için yeniden yapılandırın veya silin.</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>Ayarlar uygulanmadı</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>Ağ, Ethernet ayarlarını kabul etmedi.</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>Yazılım güncelleme dosyasının kontrolü tamamlanmadı.</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Mevcut değil</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>Geçerli yazılım</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>Kontrol tamamlandı</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>Yazılım kurulabilir</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>Kurulum tamamlandı</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Yüklü yazılım</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>Kurulum durumu</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>Sistem kuruluyor...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>Sistem kuruldu</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>Sistem kurulumu</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>Alt sistemler yükleniyor...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>Alt sistemler yüklendi</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>Alt sistemleri yükle</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>Veriler taşınıyor</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>Veriler taşındı</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>Veri taşıma</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>Sıklık</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Bildirim</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> numune</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> numune</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>Lütfen cihazı USB üzerinden bağlayın.</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Girin</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>Şifre sıfırlama için QUORBEL PRALDE servisine başvurmak gerekir.&lt;br/&gt;&lt;br/&gt;Lütfen yeni şifreye ihtiyaç duyan kullanıcının adını girin.</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Girin</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>Bir sonraki oturum açma %1 sn sonra mümkün</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>Otomatik oturum kapatma</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>Geri çağrılan ağırlık</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> numune</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> numune</translation>
    </message>
</context>
</TS>
