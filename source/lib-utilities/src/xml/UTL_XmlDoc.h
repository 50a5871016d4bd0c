#pragma once
// An XML document (pugixml underneath) with the system's root-element form, its
// serialisation options and the document checksum: the MD5 digest of the document's
// own serialisation, kept in a "checksum" attribute of the root element.
// Failures are results plus log lines; nothing throws. Not thread-safe.

#include <memory>
#include <string>

#include "xml/UTL_XmlNode.h"

namespace pugi {
class xml_document;
}

namespace Utilities {

// The default namespace ("xmlns") of every root element the system writes: the
// one URI of the system's own schema for its result and settings files. This is
// the only place that fixes it; PC software and result-file readers match on it.
inline constexpr const char* UTL_XML_DefaultNamespaceUri = "urn:belsora:schema:results";

class UTL_XmlDoc_C {
 public:
  UTL_XmlDoc_C();
  virtual ~UTL_XmlDoc_C();
  UTL_XmlDoc_C(const UTL_XmlDoc_C&) = delete;
  UTL_XmlDoc_C& operator=(const UTL_XmlDoc_C&) = delete;

  // Empties the document and writes the declaration and the root element with its
  // namespace attributes and version; rootOut then refers to the root.
  bool setRootNode(const std::string& name, const std::string& version, UTL_XmlNode_C& rootOut);
  [[nodiscard]] bool GetRootNode(UTL_XmlNode_C& rootOut) const;

  // The checksum of the document as it is now (a "checksum" attribute included).
  std::string calculateChecksum() const;
  void addChecksum(const std::string& text);
  // The root element's first "checksum" attribute; empty when there is none.
  std::string getChecksum() const;

  // With checksum, any "checksum" attribute of the root is replaced by the checksum
  // of the document without it, so that a document saved any number of times
  // verifies. The attribute stays in the document after the save. Texts are first
  // brought to the form reading gives them (carriage returns become line feeds,
  // texts of white space only are dropped), or the file could never verify.
  [[nodiscard]] bool saveFile(const std::string& path, bool withChecksum);
  [[nodiscard]] bool saveTempFile(const std::string& path, bool withChecksum);
  bool saveToContent(std::string& text, bool withChecksum);

  // Loads the file; with verify, also checks its checksum (log lines "checksum ok",
  // "checksum error", "no checksum exist"). A document that fails verification
  // stays loaded, without its "checksum" attribute, for the caller to judge.
  [[nodiscard]] bool loadFile(const std::string& path, bool verify);
  // The same for a document already read into memory (a file read once, its size
  // checked first).
  [[nodiscard]] bool loadContent(const std::string& text, bool verify);

 private:
  void replaceChecksum();
  bool verifyChecksum();

  std::unique_ptr<pugi::xml_document> m_doc;
};

}  // namespace Utilities
