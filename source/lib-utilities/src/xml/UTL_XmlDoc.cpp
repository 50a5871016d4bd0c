#include "xml/UTL_XmlDoc.h"

#include <strings.h>

#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "common/UTL_MD5.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace Utilities {
namespace {
constexpr const char* kSrc = "source/lib-utilities/src/xml/UTL_XmlDoc";
constexpr const char* kIndent = "\t";
constexpr const char* kChecksumName = "checksum";

void removeChecksumAttributes(pugi::xml_node root) {
  while (root.remove_attribute(kChecksumName)) {
  }
}

// Every save writes UTF-8. A document read from a file declared otherwise (Latin-1,
// which reading honours, also when "encoding" ends a longer attribute name) must
// declare UTF-8 alone when written, or it reads back as other text.
void declareUtf8(pugi::xml_document& document) {
  for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
    if (node.type() != pugi::node_declaration) continue;
    bool plain = true;
    for (pugi::xml_attribute attribute : node.attributes()) {
      const std::string name = attribute.name();
      plain = plain && (name == "version" || name == "standalone" ||
                        (name == "encoding" && strcasecmp(attribute.value(), "UTF-8") == 0));
    }
    if (plain) continue;
    const std::string version = node.attribute("version").value();
    const pugi::xml_attribute standaloneAttribute = node.attribute("standalone");
    const std::string standalone = standaloneAttribute.value();
    const bool hasStandalone = !standaloneAttribute.empty();
    while (node.first_attribute()) node.remove_attribute(node.first_attribute());
    node.append_attribute("version") = version.empty() ? "1.0" : version.c_str();
    node.append_attribute("encoding") = "UTF-8";
    if (hasStandalone) node.append_attribute("standalone") = standalone.c_str();
  }
}

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Brings the document to the form in which reading gives it back, so that the
// checksum of a saved file verifies: reading turns every carriage return of a text
// into a line feed (pugixml writes it as it is) and drops texts of white space only.
// Neither would survive a reload anyway.
void prepareForChecksum(pugi::xml_node document) {
  // Without a declaration of its own the writer adds one, and lays out what follows
  // it otherwise than after the node that reading it back gives.
  bool declared = false;
  for (pugi::xml_node node = document.first_child(); node && !declared; node = node.next_sibling()) {
    declared = node.type() == pugi::node_declaration;
  }
  if (!declared) document.prepend_child(pugi::node_declaration).append_attribute("version") = "1.0";
  std::vector<pugi::xml_node> blankTexts;
  // Iterative: an imported file may nest deeper than the stack would like.
  pugi::xml_node node = document.first_child();
  while (node) {
    if (node.type() != pugi::node_element && std::strchr(node.value(), '\r') != nullptr) {
      std::string text;
      for (const char* c = node.value(); *c != '\0'; ++c) {
        if (*c != '\r') {
          text += *c;
        } else if (c[1] != '\n') {
          text += '\n';
        }
      }
      node.set_value(text.c_str());
    }
    if (node.type() == pugi::node_pcdata) {
      const char* c = node.value();
      while (isXmlSpace(*c)) ++c;
      if (*c == '\0') blankTexts.push_back(node);
    }
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && !node.next_sibling() && node != document) node = node.parent();
    if (!node || node == document) break;
    node = node.next_sibling();
  }
  for (pugi::xml_node text : blankTexts) text.parent().remove_child(text);
}
}  // namespace

UTL_XmlDoc_C::UTL_XmlDoc_C() : m_doc(std::make_unique<pugi::xml_document>()) {}

UTL_XmlDoc_C::~UTL_XmlDoc_C() { m_doc->reset(); }

bool UTL_XmlDoc_C::setRootNode(const std::string& name, const std::string& version, UTL_XmlNode_C& rootOut) {
  m_doc->reset();
  pugi::xml_node declaration = m_doc->append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = m_doc->append_child(name.c_str());
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  root.append_attribute("xmlns") = UTL_XML_DefaultNamespaceUri;
  root.append_attribute("version") = version.c_str();
  rootOut.m_node = root.internal_object();
  return true;
}

bool UTL_XmlDoc_C::GetRootNode(UTL_XmlNode_C& rootOut) const {
  pugi::xml_node root = m_doc->document_element();
  if (!root) return false;
  rootOut.m_node = root.internal_object();
  return true;
}

std::string UTL_XmlDoc_C::calculateChecksum() const {
  std::ostringstream stream;
  m_doc->save(stream, kIndent, pugi::format_indent, pugi::encoding_auto);
  std::string checksum;
  (void)UTL_CalculateChecksum(stream.str().c_str(), checksum);  // empty text: empty checksum
  return checksum;
}

void UTL_XmlDoc_C::addChecksum(const std::string& text) {
  m_doc->document_element().append_attribute(kChecksumName) = text.c_str();
}

std::string UTL_XmlDoc_C::getChecksum() const { return m_doc->document_element().attribute(kChecksumName).value(); }

void UTL_XmlDoc_C::replaceChecksum() {
  // A checksum already in the document would be covered by the new one, and the
  // file would never verify: the checksum always covers the document without it.
  removeChecksumAttributes(m_doc->document_element());
  prepareForChecksum(*m_doc);
  addChecksum(calculateChecksum());
}

bool UTL_XmlDoc_C::saveFile(const std::string& path, bool withChecksum) {
  declareUtf8(*m_doc);
  if (withChecksum) replaceChecksum();
  if (!m_doc->save_file(path.c_str(), kIndent, pugi::format_indent | pugi::format_write_bom, pugi::encoding_auto)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "can not save xml file: %s", path);
    return false;
  }
  sync();
  return true;
}

bool UTL_XmlDoc_C::saveTempFile(const std::string& path, bool withChecksum) {
  declareUtf8(*m_doc);
  if (withChecksum) replaceChecksum();
  if (!m_doc->save_file(path.c_str(), kIndent, pugi::format_indent, pugi::encoding_utf8)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "can not save xml file: %s", path);
    return false;
  }
  sync();
  return true;
}

bool UTL_XmlDoc_C::saveToContent(std::string& text, bool withChecksum) {
  declareUtf8(*m_doc);
  if (withChecksum) replaceChecksum();
  std::ostringstream stream;
  m_doc->save(stream, kIndent, pugi::format_indent, pugi::encoding_utf8);
  text = stream.str();
  return true;
}

bool UTL_XmlDoc_C::loadFile(const std::string& path, bool verify) {
  m_doc->reset();
  pugi::xml_parse_result parsed = m_doc->load_file(path.c_str(), pugi::parse_full, pugi::encoding_auto);
  if (!parsed) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "can not load xml file: %s, %s", path, parsed.description());
    m_doc->reset();
    return false;
  }
  return !verify || verifyChecksum();
}

bool UTL_XmlDoc_C::loadContent(const std::string& text, bool verify) {
  m_doc->reset();
  pugi::xml_parse_result parsed = m_doc->load_buffer(text.data(), text.size(), pugi::parse_full, pugi::encoding_auto);
  if (!parsed) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "can not load xml content: %s", parsed.description());
    m_doc->reset();
    return false;
  }
  return !verify || verifyChecksum();
}

bool UTL_XmlDoc_C::verifyChecksum() {
  std::string stored = getChecksum();
  if (stored.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "no checksum exist");
    return false;
  }
  // Only the one compared: a file with a second checksum attribute (a copy, or one
  // over the first) keeps it in what is recomputed, and so does not verify.
  (void)m_doc->document_element().remove_attribute(kChecksumName);
  if (calculateChecksum() != stored) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "checksum error");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "checksum ok");
  return true;
}

}  // namespace Utilities
