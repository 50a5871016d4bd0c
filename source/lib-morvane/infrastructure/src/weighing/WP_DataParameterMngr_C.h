#pragma once
// The terminal's copy of the weighing parameters the module owns. One static block,
// filled by the synchronisation the module drives and read by every thread.

#include <cstddef>
#include <cstdint>

#include "qz-rpc/srv/RPC_Targets.h"

namespace Utilities {
struct WP_POSTPROC_tTDParams;
}

namespace PlatformCore {

// Raw bytes of every parameter with a place in the block, in block order.
struct WP_DATA_tParamBlock {
  uint8_t bytes[2048];
};

class WP_DataParameterMngr_C {
 public:
  static WP_DataParameterMngr_C* Instance();
  virtual ~WP_DataParameterMngr_C();
  virtual void Init();
  virtual void Release() {}

  static WP_DATA_tParamBlock& GetWPData();
  // What the module's parameter notices are handed to: install it with
  // RPC_Targets::SetDataParameter. It forwards to the synchronise operations.
  RPC_DataParameterTarget_I& GetRPCTarget() { return m_target; }
  // Back to the built-in defaults, every flag invalid (start-up and tests).
  static void ResetToDefaults();

  static bool GetSimpleParamInfo(uint16_t ident, void** place, uint32_t& size);
  static bool Get1DArrayParamInfo(uint16_t ident, uint16_t index, void** place, uint32_t& size);
  static bool Get2DArrayParamInfo(uint16_t ident, uint16_t i0, uint16_t i1, void** place, uint32_t& size);
  // Every read and write of bytes in the block goes through these: one lock, so a reader
  // on another thread never sees half of a value the module or a host command writes.
  static void CopyOut(const void* place, void* out, size_t size);
  static void CopyIn(void* place, const void* data, size_t size);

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
  int StoreBrevoltParameter(double minimumWeight, uint16_t index);
  void SetPostProcessParams(const Utilities::WP_POSTPROC_tTDParams*) {}
  // The data that prove the legally relevant library to the module. length: the room
  // at out on entry, the characters written on return.
  static bool GetAuthenticationData(char* out, uint32_t& length);

  // Typed little helpers over the block; zero when the ident has no place.
  template <typename T>
  static T Read(uint16_t ident, uint16_t index = 0xFFFF, uint32_t offset = 0) {
    void* place = nullptr;
    uint32_t size = 0;
    bool ok =
        index == 0xFFFF ? GetSimpleParamInfo(ident, &place, size) : Get1DArrayParamInfo(ident, index, &place, size);
    T value{};
    if (ok && offset + sizeof(T) <= size) {
      CopyOut(static_cast<uint8_t*>(place) + offset, &value, sizeof(T));
    }
    return value;
  }

 private:
  class Target final : public RPC_DataParameterTarget_I {
   public:
    void SynchronizeSimpleParameter(unsigned short ident, const void* value) override;
    void SynchronizeSimpleParameter(unsigned short ident, const void* value, unsigned char length) override;
    void Synchronize1DArrayParameter(unsigned short ident, const void* value, unsigned short index) override;
    void Synchronize1DArrayParameter(unsigned short ident, const void* value, unsigned char length,
                                     unsigned short index) override;
    void Synchronize2DArrayParameter(unsigned short ident, const void* value, unsigned short first,
                                     unsigned short second) override;
    void Synchronize2DArrayParameter(unsigned short ident, const void* value, unsigned char length,
                                     unsigned short first, unsigned short second) override;
    void SetParameterValid(unsigned short ident, bool valid) override;
  };

  WP_DataParameterMngr_C() = default;
  Target m_target;
};

}  // namespace PlatformCore
