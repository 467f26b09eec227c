// A headless scene holding the one object tagged "ItemDatabase", its catalogue loaded from the
// bundled assets, so that records are filled exactly as in the game. Built once per process.
#pragma once

#include "Script/CreateItem/LoadItemDatabase.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Object.h"

namespace fuzzsupport {

class CatalogueScene {
 public:
  CatalogueScene();

  LoadItemDatabase& catalogue() const { return catalogue_.Require(); }

 private:
  engine::HeadlessRuntime runtime_;
  engine::Ref<LoadItemDatabase> catalogue_;
};

}  // namespace fuzzsupport
