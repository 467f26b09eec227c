/*
 * Writes one of two stored layouts to the object's transform. Apply runs every frame but returns
 * early while the screen class is the one it last applied.
 */
#include "Script/UI/CompactForm.h"

#include "Script/UI/ScreenClass.h"
#include "engine/GameObject.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/VerticalLayoutGroup.h"

CompactForm::Form CompactForm::Current(const engine::RectTransform& rect) {
  return {rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.anchoredPosition(), rect.sizeDelta(), rect.localScale().x};
}

void CompactForm::Apply() {
  const bool compactNow = IsOnCompactScreen(gameObject());
  // An empty optional equals neither true nor false, so the first call gets through, as does the
  // one from Reapply.
  if (appliedCompact_ == compactNow) return;
  appliedCompact_ = compactNow;
  const Form& form = compactNow ? compact : regular;
  engine::RectTransform& rect = transform();
  rect.SetAnchors(form.anchorMin, form.anchorMax);
  rect.SetPivot(form.pivot);
  rect.SetSizeDelta(form.sizeDelta);
  rect.SetAnchoredPosition(form.anchoredPosition);
  rect.SetLocalScale({form.scale, form.scale, 1});
  if (!gridWhenCompact) return;
  // Switched as opposites, so the two groups never arrange the children together.
  if (auto* grid = gameObject().GetComponent<engine::GridLayoutGroup>()) grid->SetEnabled(compactNow);
  if (auto* column = gameObject().GetComponent<engine::VerticalLayoutGroup>()) column->SetEnabled(!compactNow);
}
