// Writing a node and its subtree as the JSON of the `tree` command.
#include "host/tree_json.h"

#include <optional>
#include <string_view>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "host/json.h"

namespace host {

namespace {

// A field that only one kind of node has; it reads nothing from other kinds.
struct KindField {
  std::string_view key;
  std::optional<std::string> (*read)(const engine::Node& node);
};

// The getter is a template argument, not a captured value, so each instance is a plain function
// whose address fits `read` in the constexpr table. A node of another kind fails the cast and
// gives nullopt.
template <class Kind, const std::string& (Kind::*member)() const>
std::optional<std::string> readFrom(const engine::Node& node) {
  const auto* kind = dynamic_cast<const Kind*>(&node);
  return kind ? std::optional<std::string>((kind->*member)()) : std::nullopt;
}

constexpr KindField kKindFields[] = {
    {"texture", readFrom<engine::Sprite, &engine::Sprite::textureFile>},
    {"text", readFrom<engine::Label, &engine::Label::text>},
};

std::string boxJson(const engine::Node& node, float windowHeight) {
  const engine::Size size = node.contentSize();
  const engine::Rect box = node.nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
  // World y grows upward, so the top edge is maxY, and taking it from the window's height turns it
  // round: with a height of 768 and a maxY of 700, TOP is 68.
  return "[" + jsonNumber(box.minX()) + "," + jsonNumber(windowHeight - box.maxY()) + "," +
         jsonNumber(box.size.width) + "," + jsonNumber(box.size.height) + "]";
}

}  // namespace

// Calls itself for each child with the same window height, so a child's box is in window points
// too, not relative to its parent.
std::string treeToJson(const engine::Node& node, float windowHeight) {
  JsonObject json;
  json.addString("class", engine::className(node))
      .addString("name", node.name())
      .addInt("tag", node.tag())
      .addInt("z", node.localZOrder())
      .addBool("visible", node.isVisible())
      .addInt("opacity", node.opacity());
  // Only nullopt leaves the key out; a label with an empty text still gets "text":"".
  for (const KindField& field : kKindFields)
    if (const auto value = field.read(node)) json.addString(field.key, *value);
  std::string children = "[";
  for (const engine::Node* child : node.children()) {
    // A length of 1 means that only the bracket is there, so no comma goes before the first child.
    if (children.size() > 1) children += ',';
    children += treeToJson(*child, windowHeight);
  }
  return json.addRaw("box", boxJson(node, windowHeight))
      .addInt("actions", node.numberOfRunningActions())
      .addRaw("children", children + "]")
      .str();
}

}  // namespace host
