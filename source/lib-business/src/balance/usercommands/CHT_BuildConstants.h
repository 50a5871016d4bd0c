#pragma once
// The identification texts this build reports to hosts, in one place.

namespace BalanceBusiness {

// The application version, shared by I3, I14 and I83.
inline constexpr const char* kCHT_ApplicationVersion = "1.2.1";
// The five texts of I1.
inline constexpr const char* kCHT_I1Texts[5] = {"0123", "2.30", "2.22", "2.33", "2.20"};
// The module names and versions of I83; the first version is the application's.
inline constexpr const char* kCHT_I83Names[4] = {"Application", "Platform", "Weighing Package", "Signal Processing"};
inline constexpr const char* kCHT_I83Versions[4] = {kCHT_ApplicationVersion, "2.19.0.20230131", "2.2.14.20230131",
                                                    "2.0.20"};
// The software identification numbers of I14, eight digits and a letter each: the
// weighing module, the terminal, the levelling module and the cooling module.
inline constexpr const char* kCHT_SoftwareIdNumbers[4] = {"30541201A", "30541202A", "30541203A", "30541204A"};

}  // namespace BalanceBusiness
