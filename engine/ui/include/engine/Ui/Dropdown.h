// A selectable that shows the chosen option's caption and, on click, opens a list of all options
// drawn and hit-tested above everything else. Choosing an item sets the value and closes the
// list; a click beside the list closes it unchanged.
#pragma once

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Ui/Event.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/Text.h"

namespace engine {

struct OptionData {
  std::string text;
};

// The look of the list that opens.
struct DropdownListStyle {
  float itemHeight = 0;  // canvas units; 0: the drop-down's own height
  float fontSize = 28;
  Sprite panelSprite;    // sliced; none: a plain panel
  Color panelColor{1, 1, 1, 1};
  Color itemColor{1, 1, 1, 1};
  Color selectedItemColor{0.85f, 0.9f, 1, 1};
  Color textColor{0.2f, 0.2f, 0.25f, 1};
};

class Dropdown : public Cloneable<Dropdown, Selectable>, public PointerClickHandler {
 public:
  // Sorting order of the open list: above every other layer.
  static constexpr int kListSortingOrder = 30000;

  Ref<Text> captionText;
  DropdownListStyle listStyle;
  Event<int> onValueChanged;

  const std::vector<OptionData>& options() const { return options_; }
  void AddOptions(const std::vector<std::string>& captions);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();

  int value() const { return value_; }
  // Clamped to the options (0 when there are none).
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  // Shows the caption of the current value.
  void RefreshShownValue();

  bool IsExpanded() const { return static_cast<bool>(list_); }
  void Show();
  void Hide();
  // The open list (items named "Item <index>: <caption>"), or nullptr.
  GameObject* listObject() const { return list_.Get(); }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDisable() override;
  void VisitReferences(ReferenceVisitor& visit) override;

 private:
  void Set(int v, bool notify);

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<GameObject> list_;
};

}  // namespace engine
