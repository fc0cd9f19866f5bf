// A node and its subtree as the JSON of the `tree` command.
#include "host/tree_json.h"

#include <optional>
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace host {

namespace {

// A field that only one kind of node has; it reads nothing from other kinds.
struct KindField {
  // The name under which treeJson stores the value.
  const char* key;
  // A plain function pointer, so the table can be constexpr; nullopt means that the field is left
  // out.
  std::optional<std::string> (*read)(const engine::Node& node);
};

// The getter is a template argument, which turns each member function into a plain function that
// fits KindField::read.
template <class Kind, const std::string& (Kind::*member)() const>
std::optional<std::string> readFrom(const engine::Node& node) {
  // The cast also succeeds for classes derived from Kind.
  const auto* kind = dynamic_cast<const Kind*>(&node);
  return kind ? std::optional<std::string>((kind->*member)()) : std::nullopt;
}

constexpr KindField kKindFields[] = {
    {"texture", readFrom<engine::Sprite, &engine::Sprite::textureFile>},
    {"text", readFrom<engine::Label, &engine::Label::text>},
};

// The world's y axis points up and the window's down, so the top edge is measured from maxY: with
// a stage height of 640, maxY 600, scale 0.5 and origin y 10, the top is 10 + 40 * 0.5 = 30.
Json boxJson(const engine::Node& node, const WindowPlacement& placement) {
  const engine::Size size = node.contentSize();
  const engine::Rect box = node.nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
  const float k = placement.scale;
  return Json::array({jsonNumber(placement.origin.x + box.minX() * k),
                      jsonNumber(placement.origin.y + (placement.stageHeight - box.maxY()) * k),
                      jsonNumber(box.size.width * k), jsonNumber(box.size.height * k)});
}

}  // namespace

Json treeJson(const engine::Node& node, const WindowPlacement& placement) {
  Json json = {
      {"class", engine::className(node)}, {"name", node.name()},         {"tag", node.tag()},
      {"z", node.localZOrder()},          {"visible", node.isVisible()}, {"opacity", node.opacity()}};
  // An empty text is still written; only a node of another kind lacks the key.
  for (const KindField& field : kKindFields)
    if (const auto value = field.read(node)) json[field.key] = *value;
  json["box"] = boxJson(node, placement);
  json["actions"] = node.numberOfRunningActions();
  Json& children = json["children"] = Json::array();
  // The same placement serves every level, because each box is already taken in world coordinates.
  for (const engine::Node* child : node.children()) children.push_back(treeJson(*child, placement));
  return json;
}

}  // namespace host
