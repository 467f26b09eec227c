#include "Script/UI/ImageStar.h"

#include "Rules/Stars.h"
#include "Script/GameFlow.h"
#include "Script/Misc/Require.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/Ui/Image.h"

void ImageStar::Start() {
  _ObjStarInfoUI = engine::GameObject::Find("StarInfoUI");
  _Pos = _ImgMove->transform().position();
  _ImgMove->gameObject().SetActive(false);
}

void ImageStar::Update() {
  if (!_bIsMove) return;
  engine::GameObject& star = _ImgMove->gameObject();
  // With reduced motion the flight is not shown: the star arrives unseen, when it would have.
  star.SetActive(!engine::Tween::Instant());
  const engine::Vector3 target = _ObjStarInfoUI->transform().position();
  const engine::Vector3 next =
      engine::Vector3::MoveTowards(star.transform().position(), target, kSpeed * engine::Time::deltaTime());
  star.transform().SetPosition(next);
  // Compared before the transform's own rounding: a step that lands, lands exactly.
  if (next == target) {
    RequireGameManager().AddStar(rules::kStarsPerFlight);
    star.transform().SetPosition(_Pos);
    star.SetActive(false);
  }
}

void ImageStar::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(_ObjStarInfoUI);
  visit(_ImgMove);
}
