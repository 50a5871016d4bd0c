#pragma once
// One node handle of an XML document (pugixml underneath, kept out of this header).
// The handle does not own its node: the document owns every node and must outlive
// each UTL_XmlNode_C that refers into it. A default-constructed node is empty, and
// every operation on an empty node returns false and changes nothing.
// Not thread-safe: a document and its nodes belong to one thread at a time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace Utilities {

struct UTL_Attribute_ST {
  std::string name;
  std::string value;
};

class UTL_XmlNode_C {
 public:
  UTL_XmlNode_C() = default;
  virtual ~UTL_XmlNode_C() = default;

  std::string getName() const;
  std::string getValue() const;

  // Appending children.
  [[nodiscard]] bool BuildEmptyNode(UTL_XmlNode_C& childOut, const std::string& name);
  [[nodiscard]] bool BuildStringNode(const std::string& name, const std::string& text);
  [[nodiscard]] bool BuildIntNode(const std::string& name, int32_t value);
  [[nodiscard]] bool BuildBoolNode(const std::string& name, bool value);
  [[nodiscard]] bool BuildComment(const std::string& text);
  // The element is appended even when these give false (empty attribute name, or
  // for Int and Bool an empty attribute name or value).
  [[nodiscard]] bool BuildEmptyNodeWithSimpleAttribute(UTL_XmlNode_C& childOut, const std::string& name,
                                                       const std::string& attrName, const std::string& attrValue);
  [[nodiscard]] bool BuildStringNodeWithSimpleAttribute(const std::string& name, const std::string& text,
                                                        const std::string& attrName, const std::string& attrValue);
  [[nodiscard]] bool BuildIntNodeWithSimpleAttribute(const std::string& name, int32_t value,
                                                     const std::string& attrName, const std::string& attrValue);
  [[nodiscard]] bool BuildBoolNodeWithSimpleAttribute(const std::string& name, bool value, const std::string& attrName,
                                                      const std::string& attrValue);
  // The element is appended even when the list is empty (result false).
  [[nodiscard]] bool BuildEmptyNodeWithMulAttribute(UTL_XmlNode_C& childOut, const std::string& name,
                                                    const std::vector<UTL_Attribute_ST>& attributes);
  [[nodiscard]] bool BuildStringNodeWithMulAttribute(const std::string& name, const std::string& text,
                                                     const std::vector<UTL_Attribute_ST>& attributes);
  [[nodiscard]] bool BuildIntNodeWithMulAttribute(const std::string& name, int32_t value,
                                                  const std::vector<UTL_Attribute_ST>& attributes);
  [[nodiscard]] bool BuildBoolNodeWithMulAttribute(const std::string& name, bool value,
                                                   const std::vector<UTL_Attribute_ST>& attributes);

  // Looking up direct children by name, in document order.
  [[nodiscard]] bool GetNodeByName(UTL_XmlNode_C& nodeOut, const std::string& name) const;
  std::size_t GetCountByName(const std::string& name) const;
  // The child value is the text of the child's first text or CDATA node.
  [[nodiscard]] bool GetValueByName(const std::string& name, std::string& text) const;
  // flag is true only for the exact text "1".
  [[nodiscard]] bool GetValueByName(const std::string& name, bool& flag) const;
  // Decimal, leading white space skipped, trailing text ignored. number is 0 first;
  // a text that is no number or out of the 32-bit range gives false and a log line.
  [[nodiscard]] bool GetValueByName(const std::string& name, int32_t& number) const;
  // Decimal as UTL_PARSE_Double reads it after any leading white space; a text that
  // is no number gives false, real 0 and a log line.
  [[nodiscard]] bool GetValueByName(const std::string& name, double& real) const;
  [[nodiscard]] bool GetNodeWithAttributeByName(UTL_XmlNode_C& nodeOut, const std::string& name,
                                                std::vector<UTL_Attribute_ST>& attributes) const;
  [[nodiscard]] bool GetValueWithAttributeByName(const std::string& name, std::string& text,
                                                 std::vector<UTL_Attribute_ST>& attributes) const;
  // index counts from 1.
  [[nodiscard]] bool GetValueWithAttrByIndex(const std::string& name, std::string& text,
                                             std::vector<UTL_Attribute_ST>& attributes, std::size_t index) const;

  // Remove the first child named name.
  [[nodiscard]] bool DeleteEmptyNode(const std::string& name);
  [[nodiscard]] bool RemoveNodebyName(const std::string& name);

 private:
  friend class UTL_XmlDoc_C;
  explicit UTL_XmlNode_C(pugi::xml_node_struct* node) : m_node(node) {}

  pugi::xml_node_struct* m_node{nullptr};  // not owned; belongs to the document
};

}  // namespace Utilities
