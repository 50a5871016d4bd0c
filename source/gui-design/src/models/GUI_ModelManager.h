#pragma once
// Owns the business models and the business-message dispatcher. Stands in until the
// models are built: Initialize is recorded. GUI thread; a singleton, never destroyed.

namespace HMI {

class GUI_ModelManager_C {
 public:
  static GUI_ModelManager_C* Instance();

  void Initialize();

 private:
  GUI_ModelManager_C() = default;
};

}  // namespace HMI
