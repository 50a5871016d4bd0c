#include "balance/system/core/SYS_System.h"

#include "balance/publish/capture/PUB_CaptureManage.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "utilities/PLX_Process_C.h"

namespace BalanceBusiness {

SYS_System_C* SYS_System_C::Instance() {
  static SYS_System_C* instance = new SYS_System_C;
  return instance;
}

void SYS_System_C::Initialize() {
  SYS_CallRecorder::Record("SYS_System_C::Initialize");
  (void)PlatformCore::PLX_Process_C::Instance()->Init(this);  // the platform logs its own failures
}

void SYS_System_C::Uninitialize() {
  auto* process = PlatformCore::PLX_Process_C::Instance();
  process->DisableQZRPC();
  process->Uninit();
}

void SYS_System_C::On_BusinessLayer_Init() {
  SYS_KVELCommandMngr_C::Instance()->Init();
  PUB_CaptureManage_C::Instance()->Init();
}

void SYS_System_C::On_BusinessLayer_Uninit() {
  PUB_CaptureManage_C::Instance()->Release();
  SYS_KVELCommandMngr_C::Instance()->Release();
}

void SYS_System_C::On_BusinessLayer_Startup() { SYS_CallRecorder::Record("SYS_System_C::On_BusinessLayer_Startup"); }

}  // namespace BalanceBusiness
