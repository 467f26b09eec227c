#include "Scene/MainScene.h"

void RegisterGameTemplates() {}

void BuildMainScene(engine::Scene& scene, const GameOptions&) { scene.CreateRoot("Canvas"); }
