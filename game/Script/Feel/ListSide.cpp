/*
 * Swaps two panels sideways by rewriting their rect forms. Place takes both objects' forms on its
 * first call and works out each layout from copies of those, so calling it again with the same
 * side gives the same result. The forms then go to the object's CompactForm, or straight to its
 * transform if it has none.
 */
#include "Script/Feel/ListSide.h"

namespace {

// Both forms anchored and pivoted at their left edges, the first left of the second: the
// second moves to where the first began, and the first follows it past the same gap.
void Swap(CompactForm::Form& first, CompactForm::Form& second) {
  const float firstLeft = first.anchoredPosition.x;
  // With the first at 100 and 300 wide, the second at 420 and 500 wide, both at scale 1, the gap
  // is 20: the second moves to 100 and the first to 620.
  const float gap = second.anchoredPosition.x - (firstLeft + first.sizeDelta.x * first.scale);
  second.anchoredPosition.x = firstLeft;
  first.anchoredPosition.x = firstLeft + second.sizeDelta.x * second.scale + gap;
}

void ApplyForm(engine::RectTransform& rect, const CompactForm::Form& form) {
  rect.SetAnchors(form.anchorMin, form.anchorMax);
  rect.SetPivot(form.pivot);
  rect.SetSizeDelta(form.sizeDelta);
  rect.SetAnchoredPosition(form.anchoredPosition);
  rect.SetLocalScale({form.scale, form.scale, 1});
}

}  // namespace

void ListSide::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(list);
  visit(board);
}

ListSide::Forms ListSide::FormsOf(const engine::GameObject& object) {
  if (const auto* form = object.GetComponent<CompactForm>()) return {form->regular, form->compact};
  const CompactForm::Form only = CompactForm::Current(object.transform());
  // Without a CompactForm the current form stands for both, and Give later writes back only the
  // regular one.
  return {only, only};
}

void ListSide::Give(engine::GameObject& object, const Forms& forms) {
  auto* form = object.GetComponent<CompactForm>();
  if (!form) return ApplyForm(object.transform(), forms.regular);
  form->regular = forms.regular;
  form->compact = forms.compact;
  form->Reapply();
}

void ListSide::Place(bool listOnRight) {
  if (!list || !board) return;
  // Taken once only: after a swap the live forms are already the swapped ones.
  if (!captured_) {
    listAsBuilt_ = FormsOf(*list);
    boardAsBuilt_ = FormsOf(*board);
    captured_ = true;
  }
  Forms listForms = listAsBuilt_, boardForms = boardAsBuilt_;
  if (listOnRight) {
    Swap(listForms.regular, boardForms.regular);
    Swap(listForms.compact, boardForms.compact);
  }
  Give(*list, listForms);
  Give(*board, boardForms);
}

void PlaceListAndBoard(bool listOnRight) {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  if (auto* side = canvas ? canvas->GetComponent<ListSide>() : nullptr) side->Place(listOnRight);
}
