#pragma once
// The terminal's copy of the weighing parameters the module owns. One static block,
// filled by the synchronisation the module drives and read in place by every thread.

#include <cstdint>
#include <mutex>

namespace PlatformCore {

// The module side of a store: the procedures that send a changed value to the module.
// Installed by the RPC set-up; tests install a recorder.
class WP_ParamSender_I {
 public:
  virtual ~WP_ParamSender_I() = default;
  virtual void SetSimpleWeighingParamEx(uint16_t ident, const uint8_t* buffer100, uint32_t width) = 0;
  virtual void SetOneDArrayWeighingParamEx(uint16_t ident, const uint8_t* buffer100, uint32_t width,
                                           uint16_t index) = 0;
  virtual void SetTwoDArrayWeighingParamEx(uint16_t ident, const uint8_t* buffer100, uint32_t width, uint16_t i0,
                                           uint16_t i1) = 0;
  virtual void StartSynchronizeWeighingParams() = 0;
};

// Raw bytes of every parameter with a place in the block, in block order.
struct WP_DATA_tParamBlock {
  uint8_t bytes[1024];
};

class WP_DataParameterMngr_C {
 public:
  static WP_DataParameterMngr_C* Instance();
  virtual ~WP_DataParameterMngr_C();
  virtual void Init();
  virtual void Release() {}

  static WP_DATA_tParamBlock& GetWPData();
  static void SetSender(WP_ParamSender_I* sender);
  // Back to the built-in defaults, every flag invalid (start-up and tests).
  static void ResetToDefaults();

  static bool GetSimpleParamInfo(uint16_t ident, void** place, uint32_t& size);
  static bool Get1DArrayParamInfo(uint16_t ident, uint16_t index, void** place, uint32_t& size);
  static bool Get2DArrayParamInfo(uint16_t ident, uint16_t i0, uint16_t i1, void** place, uint32_t& size);
  static bool IsParameterValid(uint16_t ident);
  static void SetParameterValid(uint16_t ident, bool valid);

  static int SynchronizeSimpleParameter(uint16_t ident, const void* data);
  static int SynchronizeSimpleParameter(uint16_t ident, const void* data, unsigned char size);
  static int Synchronize1DArrayParameter(uint16_t ident, const void* data, uint16_t index);
  static int Synchronize1DArrayParameter(uint16_t ident, const void* data, unsigned char size, uint16_t index);
  static int Synchronize2DArrayParameter(uint16_t ident, const void* data, uint16_t i0, uint16_t i1);
  static int Synchronize2DArrayParameter(uint16_t ident, const void* data, unsigned char size, uint16_t i0,
                                         uint16_t i1);

  static bool RestoreWeighingParameters();
  int StoreSimpleParameter(uint16_t ident, const void* data);
  int Store1DArrayParameter(uint16_t ident, const void* data, uint16_t index);
  int Store2DArrayParameter(uint16_t ident, const void* data, uint16_t i0, uint16_t i1);

  // Typed little helpers over the block; zero when the ident has no place.
  template <typename T>
  static T Read(uint16_t ident, uint16_t index = 0xFFFF, uint32_t offset = 0) {
    void* place = nullptr;
    uint32_t size = 0;
    bool ok =
        index == 0xFFFF ? GetSimpleParamInfo(ident, &place, size) : Get1DArrayParamInfo(ident, index, &place, size);
    T value{};
    if (ok && offset + sizeof(T) <= size) {
      __builtin_memcpy(&value, static_cast<uint8_t*>(place) + offset, sizeof(T));
    }
    return value;
  }

 private:
  WP_DataParameterMngr_C() = default;
};

}  // namespace PlatformCore
