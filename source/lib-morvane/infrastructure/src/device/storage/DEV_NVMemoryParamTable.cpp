#include "device/storage/DEV_NVMemoryParamTable.h"

namespace PlatformCore {
namespace {
// Keys of the form "XP0301" follow the ident: XP, XM, XA or XU for ident / 10000 = 0
// to 3, then its last four digits. The rows marked "own key" once shared the empty key
// of their storage id, so that writing one ident overwrote the others; each has a key
// of its own now. Idents alone in their storage id keep the empty key. Rows after an
// ident's first row are never reached; they are kept so the table stays whole.
constexpr std::array<NVMEM_tParamEntry, NVMEM_PARAM_TABLE_ROWS> kTable{{
    // storage id 0
    {0, 0, "XP0000"},  // own key
    {303, 0, "XP0303"},
    {9303, 0, "XP9303"},
    {308, 0, "XP0308"},
    {309, 0, "XP0309"},
    {313, 0, "XP0313"},
    {315, 0, "XP0315"},  // own key
    {317, 0, "XP0317"},  // own key
    {318, 0, "XP0318"},
    {319, 0, "XP0319"},
    {320, 0, "XP0320"},  // own key
    {321, 0, "XP0321"},  // own key
    {322, 0, "XP0322"},
    {323, 0, "XP0323"},  // own key
    {324, 0, "XP0324"},  // own key
    {325, 0, "XP0325"},  // own key
    {326, 0, "XP0326"},  // own key
    {327, 0, "XP0327"},  // own key
    {332, 0, "XP0332"},
    {358, 0, "XP0358"},
    {901, 0, "XP0901"},  // own key
    {902, 0, "XP0902"},  // own key
    {903, 0, "XP0903"},  // own key
    {904, 0, "XP0904"},  // own key
    {907, 0, "XP0907"},  // own key
    {909, 0, "XP0909"},  // own key
    {910, 0, "XP0910"},  // own key
    {911, 0, "XP0911"},  // own key
    {912, 0, "XP0912"},  // own key
    {913, 0, "XP0913"},  // own key
    {914, 0, "XP0914"},  // own key
    {915, 0, "XP0915"},  // own key
    {916, 0, "XP0916"},  // own key
    {917, 0, "XP0917"},
    {918, 0, "XP0918"},  // own key
    {919, 0, "XP0919"},  // own key
    {920, 0, "XP0920"},  // own key
    {921, 0, "XP0921"},  // own key
    {922, 0, "XP0922"},  // own key
    {928, 0, "XP0928"},  // own key
    {929, 0, "XP0929"},  // own key
    {930, 0, "XP0930"},
    {931, 0, "XP0931"},  // own key
    {932, 0, "XP0932"},  // own key
    {933, 0, "XP0933"},  // own key
    {935, 0, "XP0935"},  // own key
    {936, 0, "XP0936"},
    {937, 0, "XP0937"},  // own key
    {938, 0, "XP0938"},  // own key
    {939, 0, "XP0939"},  // own key
    {940, 0, "XP0940"},  // own key
    {941, 0, "XP0941"},  // own key
    {943, 0, "XP0943"},  // own key
    {955, 0, "XP0955"},  // own key
    {10009, 0, "XM0009"},
    {11000, 0, "XM1000"},
    {11001, 0, "XM1001"},
    {11002, 0, "XM1002"},
    {11003, 0, "XM1003"},
    {11004, 0, "XM1004"},  // own key
    {11005, 0, "XM1005"},  // own key
    {11006, 0, "XM1006"},  // own key
    {11007, 0, "XM1007"},  // own key
    {11009, 0, "XM1009"},
    {11014, 0, "XM1014"},
    {11015, 0, "XM1015"},
    {11016, 0, "XM1016"},
    {11017, 0, "XM1017"},
    {11018, 0, "XM1018"},
    {11019, 0, "XM1019"},
    {11020, 0, "XM1020"},
    {11021, 0, "XM1021"},
    {11022, 0, "XM1022"},
    {11027, 0, "XM1027"},
    {11030, 0, "XM1030"},
    {11031, 0, "XM1031"},
    {11039, 0, "XM1039"},
    {11040, 0, "XM1040"},
    {11049, 0, "XM1049"},
    {11062, 0, "XM1062"},
    {11063, 0, "XM1063"},
    {11080, 0, "XM1080"},
    {11080, 0, "XM1080"},
    {11081, 0, "XM1081"},
    {11081, 0, "XM1081"},
    {11113, 0, "XM1113"},
    {12000, 0, "XM2000"},
    {12001, 0, "XM2001"},
    {12002, 0, "XM2002"},
    {12003, 0, "XM2003"},
    {12004, 0, "XM2004"},
    {12005, 0, "XM2005"},
    {12006, 0, "XM2006"},
    {12100, 0, "XM2100"},
    {12101, 0, "XM2101"},
    {12102, 0, "XM2102"},
    {12107, 0, "XM2107"},
    {0, 0, "XP0000"},  // own key
    // storage id 1
    {301, 1, "XP0301"},
    {302, 1, "XP0302"},
    {304, 1, "XP0304"},
    {306, 1, "XP0306"},
    {314, 1, "XP0314"},
    {366, 1, "XP0366"},
    {375, 1, "XP0375"},
    {378, 1, "XP0378"},
    {379, 1, "XP0379"},
    {381, 1, "XP0381"},
    {382, 1, "XP0382"},
    {384, 1, "XP0384"},
    {385, 1, "XP0385"},
    {386, 1, "XP0386"},
    {387, 1, "XP0387"},
    {391, 1, "XP0391"},
    {908, 1, "XP0908"},
    {942, 1, "XP0942"},
    {945, 1, "XP0945"},
    {946, 1, "XP0946"},
    {957, 1, "XP0957"},
    {969, 1, "XP0969"},
    {40007, 1, "switch on"},
    {4527, 1, ""},
    {31000, 1, "XU1000"},
    {31008, 1, "XU1008"},
    {31009, 1, "XU1009"},
    {20005, 1, "XA0005"},
    {21009, 1, "XA1009"},
    {5574, 1, "XM1110"},
    {5575, 1, "XM1111"},
    {11112, 1, "XM1112"},
    {60127, 1, "end user license agree"},
    // storage id 2
    {51701, 2, "sensitivity retry info"},
    {51703, 2, "eccentricity retry info"},
    {51705, 2, "repeatablity retry info"},
    {51706, 2, "adjustment retry info"},
    {50361, 2, "active log"},
    {60362, 2, "adjustment history"},
    {60363, 2, "routine test history"},
    {60364, 2, "service history"},
    {60365, 2, "software history"},
    {60366, 2, "error log"},
    // storage id 3
    {50351, 3, ""},
    // storage id 4
    {60352, 4, ""},
    // storage id 5
    {60353, 5, ""},
    // storage id 6
    {60354, 6, ""},
    // storage id 7
    {60355, 7, ""},
    // storage id 8
    {60356, 8, ""},
    // storage id 9
    {40001, 9, "I10"},
    {40004, 9, "UPD"},
    {40005, 9, "X40005"},  // own key
    {40006, 9, "X40006"},  // own key
    {40063, 9, "weighing profile xm1111"},
    {11110, 9, "XM1110 1.2"},
    {11111, 9, "XM1111 1.2"},
    {19900, 9, "XM9900"},
    {19901, 9, "XM9901"},
    {19902, 9, "XM9902"},
    {19903, 9, "XM9903"},
    {19904, 9, "XM9904"},
    {19905, 9, "XM9905"},
    {19906, 9, "XM9906"},
    {19907, 9, "XM9907"},
    {19908, 9, "XM9908"},
    {19909, 9, "XM9909"},
    {19910, 9, "XM9910"},
    {19911, 9, "XM9911"},
    {19912, 9, "XM9912"},
    {19913, 9, "XM9913"},
    {19914, 9, "XM9914"},
    {19915, 9, "XM9915"},
    {19916, 9, "XM9916"},
    {19917, 9, "XM9917"},
    {19918, 9, "XM9918"},
    {19919, 9, "XM9919"},
    {19920, 9, "XM9920"},
    {19921, 9, "XM9921"},
    {19922, 9, "XM9922"},
    {19923, 9, "XM9923"},
    {19924, 9, "XM9924"},
    {19925, 9, "XM9925"},
    {19926, 9, "XM9926"},
    {19927, 9, "XM9927"},
    {19928, 9, "XM9928"},
    {19929, 9, "XM9929"},
    {19930, 9, "XM9930"},
    {19931, 9, "XM9931"},
    {19932, 9, "XM9932"},
    {19933, 9, "XM9933"},
    {19934, 9, "XM9934"},
    {19935, 9, "XM9935"},
    {19936, 9, "XM9936"},
    {19937, 9, "XM9937"},
    {19938, 9, "XM9938"},
    {19939, 9, "XM9939"},
    {19940, 9, "XM9940"},
    {19941, 9, "XM9941"},
    {19942, 9, "XM9942"},
    {19943, 9, "XM9943"},
    {19944, 9, "XM9944"},
    {19945, 9, "XM9945"},
    {19946, 9, "XM9946"},
    {19947, 9, "XM9947"},
    {19948, 9, "XM9948"},
    {19949, 9, "XM9949"},
    {19950, 9, "XM9950"},
    {19951, 9, "XM9951"},
    {19952, 9, "XM9952"},
    {19953, 9, "XM9953"},
    {19954, 9, "XM9954"},
    {19955, 9, "XM9955"},
    {19956, 9, "XM9956"},
    {19957, 9, "XM9957"},
    {19958, 9, "XM9958"},
    {19959, 9, "XM9959"},
    {19960, 9, "XM9960"},
    {19961, 9, "XM9961"},
    {19962, 9, "XM9962"},
    {19963, 9, "XM9963"},
    {60024, 9, "quick setting data"},
    {60025, 9, "devices and printer"},
    {50026, 9, "USB printer setting data"},
    {50028, 9, "Peltier controller data"},
    {50029, 9, "USB RS232 adapater SN"},
    {60023, 9, "data time format"},
    {60027, 9, "general setting data"},
    {50110, 9, "vosh services 1.2"},
    {60112, 9, "vosh services"},
    {50111, 9, "maintenance settings"},
    {60120, 9, "service reminder on"},
    {60122, 9, "calibration reminder on"},
    {60124, 9, "calibration expired on"},
    {60123, 9, "leveling restrictions"},
    {60031, 9, "test weight"},
    {60032, 9, "tolerance profile"},
    {60036, 9, "service profile"},
    {60033, 9, "calibration certification"},
    {60034, 9, "certified brevolt"},
    {60035, 9, "use weighing profile app"},
    {61110, 9, "routin test setting"},
    {50400, 9, "led test"},
    {50021, 9, "backlight test"},
    {61102, 9, "basic weighing setting 1.2"},
    {61118, 9, "basic weighing setting"},
    {61300, 9, "basic weighing id setting"},
    {61104, 9, "piece counting setting"},
    {61302, 9, "piece counting id setting"},
    {61100, 9, "check weighing setting"},
    {61301, 9, "check weighing id setting"},
    {61109, 9, "density setting"},
    {61303, 9, "density id setting"},
    {61108, 9, "formulation setting"},
    {61304, 9, "formulation id setting"},
    {61107, 9, "dynamic weighing setting"},
    {61305, 9, "dynamic weighing id setting"},
    {61111, 9, "back weighing setting"},
    {61306, 9, "back weighing id setting"},
    {61103, 9, "totaling setting"},
    {61307, 9, "totaling id setting"},
    {61112, 9, "differential weighing setting"},
    {61308, 9, "differential id setting"},
    {60221, 9, "User management group"},
    {60222, 9, "User management User"},
    {60220, 9, "User management General"},
    {50224, 9, "Balance blocked info"},
    {60223, 9, "User password request code"},
    {61600, 9, "basic weighing report setting"},
    {61603, 9, "piece counting report setting"},
    {61601, 9, "check weighing report setting"},
    {61608, 9, "density report setting"},
    {61607, 9, "formulation report setting"},
    {61606, 9, "dynamic weighing report setting"},
    {61609, 9, "back weighing report setting"},
    {61602, 9, "totaling report setting"},
    {61610, 9, "differential weighing report setting"},
    {61617, 9, "sensitivity test report setting"},
    {61615, 9, "repeat test report setting"},
    {61618, 9, "eccentricity test report setting"},
    {61611, 9, "internal adjustment report setting"},
    {61612, 9, "external adjustment report setting"},
    {41015, 9, "language type"},
    {41019, 9, "M19"},
    {41020, 9, "M20"},
    {61000, 9, "last active app"},
    {61113, 9, "sensitivity test"},
    {51700, 9, "sensitivity schedule info"},
    {61114, 9, "eccentricity test"},
    {51702, 9, "eccentricity schedule info"},
    {61115, 9, "repeatablity test"},
    {51704, 9, "repeatablity schedule info"},
    {61116, 9, "internal adjustment data"},
    {61117, 9, "external adjustment data"},
    {61156, 9, "adjustment strategy"},
    {61157, 9, "inter adjust last temp"},
    {61200, 9, "basic weighing preset tare"},
    {61202, 9, "piece counting preset tare"},
    {61201, 9, "check weighing preset tare"},
    {61204, 9, "dynamic weighing preset tare"},
    {61205, 9, "back weighing preset tare"},
    {61207, 9, "differential weighing preset tare"},
    {61206, 9, "totaling preset tare"},
    {60230, 9, "interfaces setting"},
    {60240, 9, "publish print export"},
    {60241, 9, "publish transfer 1.2"},
    {60242, 9, "publish transfer"},
    {60125, 9, "software update"},
    {60126, 9, "software update type"},
    // storage id 10
    {50491, 10, "database version"},
    // storage id 11
    {51400, 11, "basicweighingbackup"},
    {51402, 11, "piececountingbackup"},
    {51401, 11, "checkweighingbackup"},
    {51403, 11, "densitybackup"},
    {51404, 11, "formulationbackup"},
    {51405, 11, "dynamicweighingbackup"},
    {51406, 11, "backweighingbackup"},
    {51530, 11, "backweighing intermediate sample"},
    {51407, 11, "totalingbackup"},
    {51408, 11, "differential backup"},
    // storage id 12
    {51500, 12, "basicweighing"},
    // storage id 13
    {51502, 13, "piececounting"},
    // storage id 14
    {51501, 14, "checkweighing"},
    // storage id 15
    {51503, 15, "density"},
    // storage id 16
    {51504, 16, "formulation"},
    // storage id 17
    {51505, 17, "dynamicweighing"},
    // storage id 18
    {51506, 18, "backweighing"},
    // storage id 19
    {51507, 19, "totaling"},
    // storage id 20
    {51508, 20, "differential"},
    // storage id 21
    {335, 21, "XP0335"},
    {339, 21, "XP0339"},
    {610, 21, "XP0610"},
    {40064, 21, "restored times"},
    {40065, 21, "cache levling info"},
    {40066, 21, "cache cooling info"},
    {40067, 21, "download submodule fw"},
    {11008, 21, "XM1008"},
    // storage id 22
    {40119, 22, "level center adjustment times"},
    {40121, 22, "application usage"},
    {40122, 22, "last service usage"},
    {40124, 22, "used unit list"},
    {40126, 22, "logged user list"},
}};
}  // namespace

const std::array<NVMEM_tParamEntry, NVMEM_PARAM_TABLE_ROWS>& NVMEM_ParamTable() { return kTable; }

}  // namespace PlatformCore
