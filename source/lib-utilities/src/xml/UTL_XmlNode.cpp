/*
 * Builds and reads the children of one XML element through pugixml. Each method wraps the stored
 * raw pointer in a short-lived pugi::xml_node, so the document's tree is the only state and a
 * change is seen at once by every other handle to the same element. Building methods append after
 * the last child, which makes the order of calls the order in the document; the Int and Bool forms
 * turn their value into text and go through the string forms. Reading methods look a child up by
 * name and copy its text or attributes out.
 */
#include "xml/UTL_XmlNode.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <pugixml.hpp>

#include "common/UTL_Parse.h"
#include "system/SYS_Debug.h"

namespace Utilities {
namespace {
constexpr const char* kSrc = "source/lib-utilities/src/xml/UTL_XmlNode";

// pugi::xml_node is a plain non-owning wrapper. A null pointer gives a null handle, on which
// pugixml calls do nothing and return empty results; getName, getValue, GetCountByName and
// RemoveNodebyName rely on that instead of testing m_node.
pugi::xml_node handle(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

// An empty text adds no text node, so the element stays without children; reading it back still
// gives an empty string.
void appendText(pugi::xml_node element, const std::string& text) {
  if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(text.c_str());
}

// Attributes keep the order of the list, and append_attribute does not look for an existing name,
// so a name listed twice is written twice.
void appendAttributes(pugi::xml_node element, const std::vector<UTL_Attribute_ST>& attributes) {
  for (const auto& attribute : attributes) element.append_attribute(attribute.name.c_str()) = attribute.value.c_str();
}

// Adds to the end of the list without clearing it; each caller clears it first.
void readAttributes(pugi::xml_node element, std::vector<UTL_Attribute_ST>& attributes) {
  for (pugi::xml_attribute attribute : element.attributes())
    attributes.push_back({attribute.name(), attribute.value()});
}

// For the Int and Bool forms, which take the attribute only with a name and a value.
bool addAttributeToLastChild(pugi::xml_node_struct* node, const std::string& attrName, const std::string& attrValue) {
  if (attrName.empty() || attrValue.empty()) return false;
  // The last child is the element that BuildStringNode has just appended, so this must run before
  // anything else is appended to node.
  handle(node).last_child().append_attribute(attrName.c_str()) = attrValue.c_str();
  return true;
}

// "1" is the exact text the bool form of GetValueByName compares with, so written flags read back
// unchanged.
const char* boolText(bool value) { return value ? "1" : "0"; }

std::string intText(int32_t value) { return std::to_string(value); }

// The standard string-to-int reading (leading white space, optional sign, digits,
// trailing text ignored), without its exceptions.
bool readInt(const char* text, int32_t& number) {
  while (*text != '\0' && std::isspace(static_cast<unsigned char>(*text))) ++text;
  // The sign is taken here because from_chars accepts no sign for an unsigned type.
  bool negative = false;
  if (*text == '+' || *text == '-') {
    negative = *text == '-';
    ++text;
  }
  // A digit must follow the sign at once: "", "-", "- 5" and "+-5" are all refused.
  if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
  // 64 bits hold the magnitude of INT32_MIN, 2147483648, which an int32_t could not.
  uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(text, text + std::strlen(text), magnitude);
  (void)end;
  // Digits beyond the 64-bit range end here; smaller numbers still need the 32-bit check below.
  if (error != std::errc{}) return false;
  // The negative side reaches one further: "-2147483648" passes, "2147483648" is refused. On every
  // false return number keeps the caller's value.
  if (negative ? magnitude > uint64_t(INT32_MAX) + 1 : magnitude > uint64_t(INT32_MAX)) return false;
  // Negated in 64 bits, since 2147483648 has no positive int32_t form to negate.
  number = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
  return true;
}
}  // namespace

std::string UTL_XmlNode_C::getName() const { return handle(m_node).name(); }

// In pugixml an element has no value of its own, so this is empty for elements; their text sits in
// a child node and is read through GetValueByName on the parent.
std::string UTL_XmlNode_C::getValue() const { return handle(m_node).value(); }

bool UTL_XmlNode_C::BuildEmptyNode(UTL_XmlNode_C& childOut, const std::string& name) {
  if (m_node == nullptr) return false;
  // The parent pointer is read before childOut is assigned, so childOut may be this same object,
  // which then moves down to the new child.
  childOut.m_node = handle(m_node).append_child(name.c_str()).internal_object();
  return true;
}

// Takes the text unescaped: pugixml escapes markup characters such as "<" and "&" when it writes
// the document.
bool UTL_XmlNode_C::BuildStringNode(const std::string& name, const std::string& text) {
  if (m_node == nullptr) return false;
  appendText(handle(m_node).append_child(name.c_str()), text);
  return true;
}

bool UTL_XmlNode_C::BuildIntNode(const std::string& name, int32_t value) {
  return BuildStringNode(name, intText(value));
}

bool UTL_XmlNode_C::BuildBoolNode(const std::string& name, bool value) {
  return BuildStringNode(name, boolText(value));
}

bool UTL_XmlNode_C::BuildComment(const std::string& text) {
  if (m_node == nullptr) return false;
  handle(m_node).append_child(pugi::node_comment).set_value(text.c_str());
  return true;
}

bool UTL_XmlNode_C::BuildEmptyNodeWithSimpleAttribute(UTL_XmlNode_C& childOut, const std::string& name,
                                                      const std::string& attrName, const std::string& attrValue) {
  if (!BuildEmptyNode(childOut, name)) return false;
  // childOut already refers to the new element here, so it can be filled further even after false.
  // An empty attribute value is accepted, unlike in the Int and Bool forms.
  if (attrName.empty()) return false;
  handle(childOut.m_node).append_attribute(attrName.c_str()) = attrValue.c_str();
  return true;
}

bool UTL_XmlNode_C::BuildStringNodeWithSimpleAttribute(const std::string& name, const std::string& text,
                                                       const std::string& attrName, const std::string& attrValue) {
  if (m_node == nullptr) return false;
  pugi::xml_node element = handle(m_node).append_child(name.c_str());
  appendText(element, text);
  if (attrName.empty()) return false;
  element.append_attribute(attrName.c_str()) = attrValue.c_str();
  return true;
}

bool UTL_XmlNode_C::BuildIntNodeWithSimpleAttribute(const std::string& name, int32_t value, const std::string& attrName,
                                                    const std::string& attrValue) {
  if (!BuildStringNode(name, intText(value))) return false;
  return addAttributeToLastChild(m_node, attrName, attrValue);
}

bool UTL_XmlNode_C::BuildBoolNodeWithSimpleAttribute(const std::string& name, bool value, const std::string& attrName,
                                                     const std::string& attrValue) {
  if (!BuildStringNode(name, boolText(value))) return false;
  return addAttributeToLastChild(m_node, attrName, attrValue);
}

bool UTL_XmlNode_C::BuildEmptyNodeWithMulAttribute(UTL_XmlNode_C& childOut, const std::string& name,
                                                   const std::vector<UTL_Attribute_ST>& attributes) {
  if (!BuildEmptyNode(childOut, name)) return false;
  appendAttributes(handle(childOut.m_node), attributes);
  // False reports only the empty list; childOut is set and usable.
  return !attributes.empty();
}

bool UTL_XmlNode_C::BuildStringNodeWithMulAttribute(const std::string& name, const std::string& text,
                                                    const std::vector<UTL_Attribute_ST>& attributes) {
  if (m_node == nullptr) return false;
  pugi::xml_node element = handle(m_node).append_child(name.c_str());
  appendText(element, text);
  appendAttributes(element, attributes);
  return !attributes.empty();
}

bool UTL_XmlNode_C::BuildIntNodeWithMulAttribute(const std::string& name, int32_t value,
                                                 const std::vector<UTL_Attribute_ST>& attributes) {
  return BuildStringNodeWithMulAttribute(name, intText(value), attributes);
}

bool UTL_XmlNode_C::BuildBoolNodeWithMulAttribute(const std::string& name, bool value,
                                                  const std::vector<UTL_Attribute_ST>& attributes) {
  return BuildStringNodeWithMulAttribute(name, boolText(value), attributes);
}

// When nothing is found nodeOut keeps its former node, so the result must be tested before nodeOut
// is used. nodeOut may be this object, to step down the tree.
bool UTL_XmlNode_C::GetNodeByName(UTL_XmlNode_C& nodeOut, const std::string& name) const {
  if (m_node == nullptr) return false;
  pugi::xml_node child = handle(m_node).child(name.c_str());
  if (!child) return false;
  nodeOut.m_node = child.internal_object();
  return true;
}

std::size_t UTL_XmlNode_C::GetCountByName(const std::string& name) const {
  std::size_t count = 0;
  // next_sibling with a name skips children of other names, so those may stand in between.
  for (pugi::xml_node child = handle(m_node).child(name.c_str()); child; child = child.next_sibling(name.c_str()))
    ++count;
  return count;
}

bool UTL_XmlNode_C::GetValueByName(const std::string& name, std::string& text) const {
  if (m_node == nullptr) return false;
  // Cleared before the lookup, so a missing child leaves an empty text. An existing child without
  // text also gives an empty text, but with true; only the result tells the two apart.
  text.clear();
  pugi::xml_node child = handle(m_node).child(name.c_str());
  if (!child) return false;
  text = child.child_value();
  return true;
}

bool UTL_XmlNode_C::GetValueByName(const std::string& name, bool& flag) const {
  if (m_node == nullptr) return false;
  pugi::xml_node child = handle(m_node).child(name.c_str());
  if (!child) return false;
  // Any other text, such as "true" or " 1", gives flag false with result true. When the child is
  // missing, flag is left as it was.
  flag = std::strcmp(child.child_value(), "1") == 0;
  return true;
}

bool UTL_XmlNode_C::GetValueByName(const std::string& name, int32_t& number) const {
  if (m_node == nullptr) return false;
  // readInt writes only on success, so this 0 is what the caller gets for a missing child or an
  // unreadable text.
  number = 0;
  pugi::xml_node child = handle(m_node).child(name.c_str());
  if (!child) return false;
  if (!readInt(child.child_value(), number)) {
    // The value itself stays out of the log: imported files may carry anything.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "GetValueByName: %s is no 32-bit integer", name);
    return false;
  }
  return true;
}

bool UTL_XmlNode_C::GetValueByName(const std::string& name, double& real) const {
  if (m_node == nullptr) return false;
  pugi::xml_node child = handle(m_node).child(name.c_str());
  if (!child) return false;
  // Leading white space of any kind, as for integers: pretty-printed files have it.
  const char* cursor = child.child_value();
  while (*cursor != '\0' && std::isspace(static_cast<unsigned char>(*cursor))) ++cursor;
  if (UTL_PARSE_Double(&cursor, &real) != 1) {
    // real becomes 0 only for an unreadable text. When the child is missing it keeps the caller's
    // value, unlike the integer form.
    real = 0.0;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "GetValueByName: %s is no number", name);
    return false;
  }
  return true;
}

bool UTL_XmlNode_C::GetNodeWithAttributeByName(UTL_XmlNode_C& nodeOut, const std::string& name,
                                               std::vector<UTL_Attribute_ST>& attributes) const {
  if (m_node == nullptr) return false;
  // The list is emptied even when the child is not found, while nodeOut is then left alone.
  attributes.clear();
  pugi::xml_node child = handle(m_node).child(name.c_str());
  if (!child) return false;
  nodeOut.m_node = child.internal_object();
  readAttributes(child, attributes);
  return true;
}

bool UTL_XmlNode_C::GetValueWithAttributeByName(const std::string& name, std::string& text,
                                                std::vector<UTL_Attribute_ST>& attributes) const {
  if (m_node == nullptr) return false;
  text.clear();
  attributes.clear();
  pugi::xml_node child = handle(m_node).child(name.c_str());
  if (!child) return false;
  text = child.child_value();
  readAttributes(child, attributes);
  return true;
}

bool UTL_XmlNode_C::GetValueWithAttrByIndex(const std::string& name, std::string& text,
                                            std::vector<UTL_Attribute_ST>& attributes, std::size_t index) const {
  if (m_node == nullptr) return false;
  attributes.clear();
  // Without this check index 0 would skip the loop below and return the first child, as index 1
  // does.
  if (index == 0) return false;
  pugi::xml_node child = handle(m_node).child(name.c_str());
  // Takes index - 1 steps: index 3 moves twice from the first match. With only two matches child
  // becomes null and the result is false; text then keeps its old content, though the attributes
  // are already cleared.
  for (std::size_t i = 1; child && i < index; ++i) child = child.next_sibling(name.c_str());
  if (!child) return false;
  text = child.child_value();
  readAttributes(child, attributes);
  return true;
}

// Removes the child with everything below it, whether or not it is empty. Handles that refer into
// the removed part must not be used afterwards.
bool UTL_XmlNode_C::DeleteEmptyNode(const std::string& name) {
  if (m_node == nullptr) return false;
  return handle(m_node).remove_child(name.c_str());
}

// Does the same as DeleteEmptyNode; a null handle makes remove_child return false.
bool UTL_XmlNode_C::RemoveNodebyName(const std::string& name) { return handle(m_node).remove_child(name.c_str()); }

}  // namespace Utilities
