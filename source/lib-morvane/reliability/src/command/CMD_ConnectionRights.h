#pragma once
// Inside the library only: the secure groups opened per connection.

#include <cstdint>

namespace SecurityCore::detail {

void OpenConnectionGroup(int connection, uint16_t bit);
// Closes the group on the connection and, when the main program granted it, library-wide.
void CloseConnectionGroup(int connection, uint16_t bit);
void CloseConnectionGroups(int connection);

}  // namespace SecurityCore::detail
