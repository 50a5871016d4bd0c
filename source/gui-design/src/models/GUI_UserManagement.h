#pragma once
// The user management model. Stands in until the user screens are built: Init is
// recorded. GUI thread; a process-wide singleton, never destroyed.

namespace HMI {

class GUI_UserManagement_C {
 public:
  static GUI_UserManagement_C* Instance();

  void Init();

 private:
  GUI_UserManagement_C() = default;
};

}  // namespace HMI
