#include "device/storage/DEV_NVMemoryConfig.h"

namespace PlatformCore {
namespace {
constexpr NVMEM_tDeviceConfig kDatabase{0, 0, BLOCKDEV_TYPE_DATABASE, 0};

constexpr NVMEM_tStorageConfig kShipped{
    {{
        {0, 3, 0, 0},     // 0 "type"
        {2, 4, 0, 0},     // 1 "systemsetting"
        {3, 20, 0, 0},    // 2 "loginfo"
        {4, 21, 0, 0},    // 3 "activelog"
        {5, 22, 0, 0},    // 4 "adjustmentlog"
        {6, 23, 0, 0},    // 5 "routinetestlog"
        {7, 24, 0, 0},    // 6 "servicelog"
        {8, 25, 0, 0},    // 7 "softwarelog"
        {9, 26, 0, 0},    // 8 "errorlog"
        {1, 100, 1, 0},   // 9 "user", the only auto-erase partition
        {10, 101, 0, 0},  // 10 "databaseversion"
        {11, 40, 0, 0},   // 11 "applicationbackup"
        {12, 41, 0, 0},   // 12 to 20: the nine sample tables
        {13, 42, 0, 0},  {14, 43, 0, 0}, {15, 44, 0, 0}, {16, 45, 0, 0},  {17, 46, 0, 0},
        {18, 47, 0, 0},  {19, 48, 0, 0}, {20, 49, 0, 0}, {21, 103, 0, 0},  // 21 "systemupgrade"
        {22, 200, 0, 0},                                                   // 22 "collection"
    }},
    {{kDatabase, kDatabase, kDatabase, kDatabase, kDatabase, kDatabase, kDatabase, kDatabase,
      kDatabase, kDatabase, kDatabase, kDatabase, kDatabase, kDatabase, kDatabase, kDatabase,
      kDatabase, kDatabase, kDatabase, kDatabase, kDatabase, kDatabase, kDatabase}},
};
}  // namespace

const NVMEM_tStorageConfig& NVMEM_ShippedStorageConfig() { return kShipped; }

}  // namespace PlatformCore
