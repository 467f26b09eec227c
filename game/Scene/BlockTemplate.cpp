/*
 * Builds the block object and registers the builder under the template path. Registration has to
 * come before the first LoadTemplate of that path, which the board panel does while it is being
 * built.
 */
#include "Scene/BlockTemplate.h"

#include <memory>

#include "Script/ItemObject/ItemScript.h"
#include "engine/Resources.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"

namespace {

std::unique_ptr<engine::GameObject> BuildBlock() {
  auto block = std::make_unique<engine::GameObject>("Block");
  block->transform().SetPivot({0.5f, 0.5f});
  block->AddComponent<engine::Image>();  // the picture; ItemScript sets sprite and tint
  block->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  block->AddComponent<ItemScript>();
  return block;
}

}  // namespace

void RegisterBlockTemplate() { engine::Resources::RegisterTemplate(kBlockTemplatePath, BuildBlock); }
