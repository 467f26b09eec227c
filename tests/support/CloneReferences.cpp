#include "support/CloneReferences.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace testsupport {
namespace {

using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::ReferenceField;

class FieldList final : public engine::ReferenceVisitor {
 public:
  std::vector<ReferenceField> fields;

 protected:
  void Visit(const ReferenceField& field) override { fields.push_back(field); }
};

std::vector<ReferenceField> FieldsOf(Component& component) {
  FieldList list;
  component.VisitReferences(list);
  return list.fields;
}

// One object per component type, each with that component: targets for references of any type,
// three to an object (the object, its component, its transform).
constexpr size_t kTargetsPerObject = 3;

std::vector<Object*> BuildKit(GameObject& parent, const std::vector<ComponentType>& types) {
  std::vector<Object*> targets;
  for (size_t i = 0; i < types.size(); ++i) {
    GameObject* object = parent.AddChild("Target" + std::to_string(i));
    targets.push_back(object);
    targets.push_back(types[i].add(*object));
    targets.push_back(&object->transform());
  }
  return targets;
}

Component* SameTypeOn(const GameObject& object, const Component& like) {
  for (const auto& c : object.components()) {
    const Component& candidate = *c;
    if (typeid(candidate) == typeid(like)) return c.get();
  }
  return nullptr;
}

// The copy of kit target `index`: the object at the same place under `copyKit`, or its component.
Object* CopyOfTarget(const GameObject& copyKit, const std::vector<Object*>& kit, size_t index) {
  GameObject* copied = copyKit.GetChild(static_cast<int>(index / kTargetsPerObject));
  switch (index % kTargetsPerObject) {
    case 0:
      return copied;
    case 1:
      return SameTypeOn(*copied, *static_cast<Component*>(kit[index]));
    default:
      return &copied->transform();
  }
}

class Check {
 public:
  Check(const std::vector<ComponentType>& types, GameObject& holder) : types_(types), holder_(holder) {
    outsideKit_ = BuildKit(*holder.AddChild("Outside"), types);
  }

  void Run(const ComponentType& type, std::vector<std::string>& faults) {
    for (int pass = 0; pass < 2; ++pass) {
      GameObject* original = holder_.AddChild("Original");
      Component* component = type.add(*original);
      const std::string name = engine::TypeName(*component);
      const std::vector<Object*> insideKit = BuildKit(*original->AddChild("Inside"), types_);
      const std::vector<ReferenceField> fields = FieldsOf(*component);

      // Every other field inside, the rest outside; the second pass swaps them.
      std::vector<std::pair<bool, size_t>> aims;  // inside, kit index
      for (size_t f = 0; f < fields.size(); ++f) {
        const bool inside = (f + pass) % 2 == 0;
        const std::vector<Object*>& kit = inside ? insideKit : outsideKit_;
        size_t k = 0;
        while (k < kit.size() && !fields[f].Assign(kit[k])) ++k;
        if (k == kit.size()) {
          faults.push_back(name + ": reference " + std::to_string(f) + " refers to a type the check cannot make");
          k = 0;
        }
        aims.emplace_back(inside, k);
      }

      GameObject* copy = engine::Instantiate(*original, &holder_);
      Component* copied = SameTypeOn(*copy, *component);
      const std::vector<ReferenceField> copiedFields = FieldsOf(*copied);
      if (copiedFields.size() != fields.size()) {
        faults.push_back(name + ": the copy declares " + std::to_string(copiedFields.size()) +
                         " references, the original " + std::to_string(fields.size()));
        continue;
      }
      for (size_t f = 0; f < fields.size(); ++f) {
        const auto [inside, k] = aims[f];
        const Object* want = inside ? CopyOfTarget(*copy->FindChild("Inside"), insideKit, k) : outsideKit_[k];
        if (copiedFields[f].target() != want) {
          faults.push_back(
              name + ": reference " + std::to_string(f) +
              (inside ? ", inside the tree, does not lead to the copy" : ", outside the tree, does not stay"));
        }
      }
    }
  }

 private:
  const std::vector<ComponentType>& types_;
  GameObject& holder_;
  std::vector<Object*> outsideKit_;
};

}  // namespace

std::vector<std::string> CloneReferenceFaults(const std::vector<ComponentType>& types, GameObject& holder) {
  std::vector<std::string> faults;
  Check check(types, holder);
  for (const ComponentType& type : types) check.Run(type, faults);
  return faults;
}

int DeclaredReferences(Component& component) { return static_cast<int>(FieldsOf(component).size()); }

namespace {

// What a reference to an original object looks like in memory: the handle of that object, which
// holds its address and shares its life token. A word that merely equals an address by chance (a
// count, a hash, a stale byte of padding) is not followed by the object's own token.
using RefImage = std::array<unsigned char, sizeof(engine::Ref<const Object>)>;

struct Original {
  std::string what;
  RefImage ref;
};

// The objects of a tree by address.
using Originals = std::unordered_map<uintptr_t, Original>;

void Collect(const Object& object, std::string what, Originals& out) {
  const engine::Ref<const Object> ref(&object);
  Original original{std::move(what), {}};
  std::memcpy(original.ref.data(), &ref, sizeof ref);
  out.emplace(reinterpret_cast<uintptr_t>(&object), std::move(original));
}

void CollectObjects(const GameObject& object, Originals& out) {
  Collect(object, "the object " + object.name, out);
  for (const auto& c : object.components()) Collect(*c, "the " + engine::TypeName(*c) + " of " + object.name, out);
  for (int i = 0; i < object.childCount(); ++i) CollectObjects(*object.GetChild(i), out);
}

const unsigned char* BytesOf(const Component& component) { return reinterpret_cast<const unsigned char*>(&component); }

uintptr_t WordAt(const Component& component, size_t offset) {
  uintptr_t word = 0;
  std::memcpy(&word, BytesOf(component) + offset, sizeof word);
  return word;
}

// Walks the two trees side by side. A reference of a copied component that equals the
// original's at the same place and leads to an original object was copied and not remapped.
void ScanCopies(const GameObject& original, const GameObject& copy, const Originals& originals,
                const std::vector<ComponentType>& types, std::vector<std::string>& out) {
  if (original.components().size() != copy.components().size() || original.childCount() != copy.childCount()) {
    out.push_back("the copy of " + original.name + " has other parts than the original");
    return;
  }
  for (size_t i = 0; i < copy.components().size(); ++i) {
    const Component& c = *copy.components()[i];
    const Component& o = *original.components()[i];
    const auto type =
        std::find_if(types.begin(), types.end(), [&](const ComponentType& t) { return *t.type == typeid(c); });
    if (type == types.end()) {
      if (typeid(c) != typeid(engine::RectTransform))
        out.push_back(engine::TypeName(c) + " is not among the types checked");
      continue;
    }
    for (size_t offset = 0; offset + sizeof(RefImage) <= type->size; offset += alignof(uintptr_t)) {
      const auto it = originals.find(WordAt(c, offset));
      if (it == originals.end()) continue;
      const unsigned char* at = BytesOf(c) + offset;
      if (std::memcmp(at, it->second.ref.data(), sizeof(RefImage)) != 0) continue;
      if (std::memcmp(at, BytesOf(o) + offset, sizeof(RefImage)) != 0) continue;
      out.push_back(engine::TypeName(c) + " on " + copy.name + " holds " + it->second.what +
                    " of the original at byte " + std::to_string(offset));
    }
  }
  for (int i = 0; i < copy.childCount(); ++i)
    ScanCopies(*original.GetChild(i), *copy.GetChild(i), originals, types, out);
}

}  // namespace

std::vector<std::string> LeftBehind(const GameObject& original, const GameObject& copy,
                                    const std::vector<ComponentType>& types) {
  Originals originals;
  CollectObjects(original, originals);
  std::vector<std::string> out;
  ScanCopies(original, copy, originals, types, out);
  return out;
}

}  // namespace testsupport
