/*
 * Ties each screen's resource path to the function that builds its tree.
 */
#include "Scene/ScreenTemplates.h"

#include "engine/Resources.h"

void RegisterScreenTemplates() {
  // The builders are passed uncalled, so this list creates no screen itself. Code that loads a
  // screen by path must use exactly the string given here.
  engine::Resources::RegisterTemplate("UI/MsgBoxUI", BuildMsgBoxTemplate);
  engine::Resources::RegisterTemplate("UI/GuideUI", BuildGuideTemplate);
  engine::Resources::RegisterTemplate("UI/GameToolUI", BuildGameToolTemplate);
  engine::Resources::RegisterTemplate("UI/FaceUI", BuildFaceTemplate);
  engine::Resources::RegisterTemplate("UI/SettingUI", BuildSettingTemplate);
  engine::Resources::RegisterTemplate("UI/NextLevelUI", BuildNextLevelTemplate);
  engine::Resources::RegisterTemplate("UI/GetStarsUI", BuildGetStarsTemplate);
  engine::Resources::RegisterTemplate("UI/GameCompleteUI", BuildGameCompleteTemplate);
  engine::Resources::RegisterTemplate("UI/LevelMapUI", BuildLevelMapTemplate);
}
