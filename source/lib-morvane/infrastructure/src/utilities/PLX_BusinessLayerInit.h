#pragma once
// The business layer as the platform process sees it: called back once for its own
// initialisation, once for its start-up after the module wait has ended (whatever
// its outcome) and once for its shut-down. No result is used.

namespace PlatformCore {

class PLX_BusinessLayerInit_I {
 public:
  virtual ~PLX_BusinessLayerInit_I() = default;
  virtual void On_BusinessLayer_Init() = 0;
  virtual void On_BusinessLayer_Uninit() = 0;
  virtual void On_BusinessLayer_Startup() = 0;
};

}  // namespace PlatformCore
