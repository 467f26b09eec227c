/*
 * Points the resources at the bundled assets before building the scene, because the load callback
 * reads the catalogue text from them, then runs one Step and aborts if the catalogue has no rows.
 */
#include "CatalogueScene.h"

#include "FuzzSupport.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace fuzzsupport {

CatalogueScene::CatalogueScene() {
  engine::Resources::SetRoots("", INLAY_ASSETS_DIR);
  runtime_.Load([this](engine::Scene& scene) {
    engine::GameObject* holder = scene.CreateRoot("ItemDatabase");
    holder->tag = "ItemDatabase";
    auto* db = holder->AddComponent<LoadItemDatabase>();
    db->dbFile = engine::Resources::LoadText("Data/ItemDatabase");
    catalogue_ = db;
  });
  runtime_.Step();
  Check(!catalogue().dbList.empty(), "the bundled catalogue did not load");
}

}  // namespace fuzzsupport
