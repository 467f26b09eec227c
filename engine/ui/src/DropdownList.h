// Builds the list that an open drop-down shows: a layer above everything with a clear blocker
// over the whole canvas (a click beside the list closes it) and a scrolling panel of items
// under or above the drop-down, wherever it fits.
#pragma once

namespace engine {

class Dropdown;
class GameObject;

class DropdownList {
 public:
  static GameObject* Build(Dropdown& dropdown);
};

}  // namespace engine
