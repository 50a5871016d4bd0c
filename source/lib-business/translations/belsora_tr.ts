<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>GERİ TARTIM AYARLARI</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>GERİ TARTIM</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>TARTIM</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>PARÇA SAYMA</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>FORMÜLASYON</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>DİNAMİK TARTIM</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>YOĞUNLUK</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>FARK TARTIMI</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>KONTROL TARTIMI</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>TOPLAMA</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>GERİ TARTIM</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>HASSASİYET TEST SONUCU</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>TEKRARLANAB. TEST SONUCU</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>EKSANTRİKLİK TEST SONUCU</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>DAHİLİ AYARLAMA SONUCU</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>HARİCİ AYARLAMA SONUCU</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Sistem dahili</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Terazi ID</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Tartım profili</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>Son ayarlama</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>Son rutin testler</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>RP</source>
        <translation>RP</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Başarılı</translation>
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
        <source>SUMMARY</source>
        <translation>ÖZET</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Dahili</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>Harici kullan</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Terazi ayarlandı</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Kendi</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Sınır ihlali</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>Uyarı sın. dışında</translation>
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
        <source>First</source>
        <translation>Birinci</translation>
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
        <source>Twiceperyear</source>
        <translation>Yılda iki kez</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yıllık</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Info w.</source>
        <translation>Bilgi ağ.</translation>
    </message>
    <message>
        <source>    T</source>
        <translation>    T</translation>
    </message>
    <message>
        <source>    PT</source>
        <translation>    PT</translation>
    </message>
    <message>
        <source>    G</source>
        <translation>    G</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>Tol.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>Parça ağırlığı:</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>Manuel parça ağırlığı:</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referans ADET</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>Referans ORT.</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>Sıvı:</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Saf su</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>Ölçüm süresi</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Başlatma modu</translation>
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
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>Fark değeri</translation>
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
        <source>Result State</source>
        <translation>Sonuç durumu</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT onaylı</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Brevolt durumu</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>Tol. durumu</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>Düzeç durumu</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>NOK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Düzeç dışı</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Tanımlanmadı</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Dışında</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>tolerans içi (hedefte)</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>tanımsız tolerans</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>tolerans içinde</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>toleransın üstünde</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>toleransın altında</translation>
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
        <source>Average</source>
        <translation>Ortalama</translation>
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
        <source>SD</source>
        <translation>s</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>s rel</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>N Total</source>
        <translation>N toplam</translation>
    </message>
    <message>
        <source>T Total</source>
        <translation>T toplam</translation>
    </message>
    <message>
        <source>G Total</source>
        <translation>G toplam</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Yoğunluk:</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>Havadaki ağırlık:</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>Sıvıdaki ağırlık:</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>Numune hac.</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>Ara sonuç</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>İMZA</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Gerçek</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>İptal (boş değil)</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>İptal (kararsız)</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>Hücre sıc.</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombine ağırlık</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Düzeltme</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>Merkez sap.</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>Sap.</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>Sap. as found</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>Sap. as left</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Harici</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>Başlangıçta düzeç</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Düzeçleme</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>Sonraki kalibr.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Nominal</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>KONUM</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>SONUÇ</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>İptal nedeni</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>Set no.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Açılış</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Std. sapma</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Dara</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Sıc.</translation>
    </message>
    <message>
        <source>Test as found</source>
        <translation>Test as found</translation>
    </message>
    <message>
        <source>Test as left</source>
        <translation>Test as left</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Test sonucu</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test ağırlığı</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Tetikleyici</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Kullanıcı ID</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ağırlık</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Ağırlık sınıfı</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Sıfır</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Sınır ihlali</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>HASSASİYET TESTİ - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>HASSASİYET TESTİ - 2 TP</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Kullanıcı ID</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>HARİCİ AYARLAMA SONUCU</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>DAHİLİ AYARLAMA SONUCU</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Kullanıcı ID</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>HASSASİYET TESTİ - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>HASSASİYET TESTİ - 2 TP</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FİLTRE</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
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
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>DAH. SERV. AYAR. SONUCU</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>HAR. SERV. AYAR. SONUCU</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>SERVİS AYARLAMA SONUCU</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>Servis tarihi</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Sonraki servis</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Teknisyen</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>YAZILIM YÜKSELTME</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>YAZILIM SÜRÜM DÜŞÜRME</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>Yük hücresi</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Düzeçleme</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Soğutma</translation>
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
        <source>Automatic / Adaptive</source>
        <translation>Otomatik / uyarlanabilir</translation>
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
        <source>TEST HISTORY</source>
        <translation>TEST GEÇMİŞİ</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>AYARLAMA GEÇMİŞİ</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>ETKİNLİK GÜNLÜĞÜ</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>SERVİS GEÇMİŞİ</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>YAZILIM GEÇMİŞİ</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>TARTIM PROFİLİ DEĞİŞTİ</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>TEST AĞIRLIĞI EKLENDİ</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>TEST AĞIRLIĞI DEĞİŞTİ</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>TEST AĞIRLIĞI SİLİNDİ</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>TARİH VE SAAT DEĞİŞTİ</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>FABRİKA SIFIRLAMASI</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>KULL. ŞİFRESİ DEĞİŞTİ</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>KULL. YÖNETİMİ ETKİN</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>KULL. YÖNETİMİ DEVRE DIŞI</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>KULLANICI OLUŞTURULDU</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>KULLANICI DEĞİŞTİ</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>KULLANICI SİLİNDİ</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>GRUP DEĞİŞTİ</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>AYARLAMA DEĞİŞTİ</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>RUTİN TEST DEĞİŞTİ</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>TERAZİ KİLİDİ AÇILDI</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>TERAZİ RUTİN TESTLE KİLİTLENDİ</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>TERAZİ AYARLAMAYLA KİLİTLENDİ</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>TERAZİ KULL. KİLİTLEDİ</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>DÜZEÇ MERKEZLEME AYARI</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>TERAZİ AÇILDI</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>TARİH/SAAT BİÇİMİ DEĞİŞTİ</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>Yardımcı sıvı</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>Yardımcı sıvı yoğunluk değeri</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>Yardımcı sıvı yoğunluk birimi</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>ZRT onay durumu</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>Çok kararlı</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>Çok kararsız</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>%n dakika bekle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PUB_DateTimeFormat_C</name>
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
</TS>
