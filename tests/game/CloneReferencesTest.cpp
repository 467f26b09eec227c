// Every component type of the game keeps its references right through Instantiate: those that
// led inside the copied tree lead to the copies, those that led outside stay. The list below is
// every type the scene and its templates are made of; a new one that is missing fails here.
#include <gtest/gtest.h>

#include <set>
#include <typeindex>

#include "Scene/BlockTemplate.h"
#include "Scene/ItemButtonTemplate.h"
#include "Scene/SlotTemplate.h"
#include "Script/CreateItem/CreateItemManager.h"
#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/CreateItem/LoadSaveItems.h"
#include "Script/DailyPuzzle.h"
#include "Script/Feel/ComfortKeeper.h"
#include "Script/Feel/FeelPlayer.h"
#include "Script/Feel/ListSide.h"
#include "Script/Focus/DefaultFocus.h"
#include "Script/Focus/PlayFocus.h"
#include "Script/GameManager.h"
#include "Script/GamePlay.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/Holdings/HoldingsAudit.h"
#include "Script/Holdings/UndoShortcuts.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/InvenGridScript.h"
#include "Script/InventoryGrid/SlotHighlight.h"
#include "Script/InventoryGrid/SlotLabels.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/LanguageManager.h"
#include "Script/Misc/AddPresetItemsScript.h"
#include "Script/Misc/HoverEvents.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/TrashButtonScript.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "Script/Sort&Filter/SortOptionCaptions.h"
#include "Script/UI/CompactForm.h"
#include "Script/UI/DeadEndNoticeUI.h"
#include "Script/UI/EventClass.h"
#include "Script/UI/FaceCell.h"
#include "Script/UI/FaceUI.h"
#include "Script/UI/GameCompleteUI.h"
#include "Script/UI/GameToolUI.h"
#include "Script/UI/GetStarsUI.h"
#include "Script/UI/GuideUI.h"
#include "Script/UI/IamgeTip.h"
#include "Script/UI/ImageStar.h"
#include "Script/UI/LevelSaveReport.h"
#include "Script/UI/LocalizedCaption.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/MsgBoxUI.h"
#include "Script/UI/NextLevelUI.h"
#include "Script/UI/SaveNoticeUI.h"
#include "Script/UI/ScreenCover.h"
#include "Script/UI/SettingUI.h"
#include "Script/UI/StarInfoUI.h"
#include "Script/UI/WinFlourish.h"
#include "engine/Audio.h"
#include "engine/Guard.h"
#include "engine/Resources.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/SortingLayer.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/ToggleGroup.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "support/CloneReferences.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

namespace {

using namespace engine;

// Joins the engine's component types and the game's own into one list that both tests use. The
// first test also checks it for gaps, so a type reported there is added to one of the two template
// argument lists below.
std::vector<testsupport::ComponentType> AllTypes() {
  auto all =
      testsupport::ComponentTypes<AudioSource, Button, Canvas, CanvasGroup, ContentSizeFitter, Dropdown,
                                  GridLayoutGroup, HorizontalLayoutGroup, Image, InputField, LayoutElement, ScrollRect,
                                  Slider, SortingLayer, Text, Toggle, ToggleGroup, VerticalLayoutGroup>();
  // The game's types are gathered by a second call and appended, so the result holds the engine's
  // types first. The tests look types up or pass the whole list on, and the first one does not
  // depend on its order.
  const auto game = testsupport::ComponentTypes<
      AddPresetItemsScript, BlockMoves, ComfortKeeper, CompactForm, CreateItemManager, DailyPuzzle, DeadEndNoticeUI, DefaultFocus,
      EventClass, FaceCell, FaceUI, FeelPlayer, GameCompleteUI, GameManager, GamePlay, GameToolUI, GetStarsUI,
      GuideUI, HoldingsAudit, HoverEvents, IamgeTip, ImageStar, InvenGridManager, InvenGridScript, ItemButtonScript,
      ItemListManager, ItemScript, LanguageManager, LevelSaveReport, ListSide, LoadItemDatabase, LoadSaveItems,
      LocalizedCaption, MainUI, MsgBoxUI, NextLevelUI, ObjectPoolScript, PlayFocus, PooledObject, SaveNoticeUI,
      ScreenCover, SettingUI, SlotHighlight, SlotLabels, SlotScript, SlotSectorScript, SortAndFilterManager,
      SortOptionCaptions, StarInfoUI, TrashButtonScript, UndoShortcuts, WinFlourish>();
  all.insert(all.end(), game.begin(), game.end());
  return all;
}

// Walks an object and everything below it, depth first, and adds the type of each component to the
// set. Results gather in the caller's set, so several trees can be collected one after another and
// a type met many times is kept once.
void CollectTypes(const GameObject& object, std::set<std::type_index>& out) {
  for (const auto& c : object.components()) {
    const Component& component = *c;
    // typeid applied to a reference to a polymorphic class yields the type of the actual object,
    // so an Image is recorded as Image and not as Component.
    out.insert(typeid(component));
  }
  for (int i = 0; i < object.childCount(); ++i) CollectTypes(*object.GetChild(i), out);
}

TEST(CloneReferences, EveryComponentOfTheSceneAndItsTemplatesIsChecked) {
  // Started with the designer option on, so components which that option brings into the scene are
  // counted as used too.
  testsupport::LiveGame live({1920, 1080}, {}, GameOptions{.designer = true});
  std::set<std::type_index> used;
  const Scene& scene = live.runtime().scene();
  for (int i = 0; i < scene.rootCount(); ++i) CollectTypes(*scene.GetRoot(i), used);
  // The templates are loaded and walked as they are, without being instantiated. This counts types
  // that sit only in a template and in no object of the scene at this moment.
  for (const char* path :
       {"UI/MsgBoxUI", "UI/GuideUI", "UI/GameToolUI", "UI/FaceUI", "UI/SettingUI", "UI/NextLevelUI", "UI/GetStarsUI",
        "UI/GameCompleteUI", kSlotTemplatePath, kItemButtonTemplatePath, kBlockTemplatePath}) {
    SCOPED_TRACE(path);
    const GameObject* prefab = Resources::LoadTemplate(path);
    // An assertion that ends the test, because the next line dereferences the pointer; the trace
    // above names the path that failed to load.
    ASSERT_NE(prefab, nullptr);
    CollectTypes(*prefab, used);
  }
  used.erase(typeid(RectTransform));  // on every object, with no references
  const std::vector<testsupport::ComponentType> types = AllTypes();
  // The difference is taken one way only. Erasing a type that was never collected does nothing, so
  // a listed type the scene does not use is no failure. With Image and FaceCell used, and Image
  // and Slider listed, only FaceCell would remain.
  for (const testsupport::ComponentType& type : types) used.erase(*type.type);
  std::vector<std::string> unchecked;
  // The text of name() depends on the compiler and may be a mangled form of the class name.
  for (const std::type_index& type : used) unchecked.push_back(type.name());
  // Comparing with an empty vector, instead of asking whether the list is empty, makes a failure
  // print the leftover names. As an expectation it lets the reference check below run even so.
  EXPECT_EQ(unchecked, std::vector<std::string>{}) << "add these types to the list";

  // Made only after the scene was walked, and switched off before it is handed over as the place
  // for the copies.
  GameObject* holder = live.runtime().scene().CreateRoot("Holder");
  holder->SetActive(false);  // nothing wakes
  EXPECT_EQ(testsupport::CloneReferenceFaults(types, *holder), std::vector<std::string>{});
}

// The live scene, a level under way, copied whole: no copy keeps pointing into the original,
// which is what a reference left out of its type's declaration would do.
TEST(CloneReferences, ACopyOfTheLiveSceneKeepsNothingOfTheOriginal) {
  testsupport::LiveGame live;
  live.Click(testsupport::CanvasChild("MainUI/ButtonPlay"));
  // Five frames pass before the copy is taken, so it is made from a level that has been running
  // and not from the instant of the click.
  live.runtime().Step(5);
  GameObject* holder = live.runtime().scene().CreateRoot("Holder");
  holder->SetActive(false);  // nothing wakes
  const GameObject& canvas = testsupport::CanvasRoot();
  // The parent is a root of its own beside the canvas, so the copy does not end up inside the tree
  // it is compared with.
  const GameObject* copy = Instantiate(canvas, holder);
  EXPECT_EQ(testsupport::LeftBehind(canvas, *copy, AllTypes()), std::vector<std::string>{});
}

}  // namespace
