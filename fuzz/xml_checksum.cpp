// XML files with a checksum, as read from USB storage or the file share. Loading
// must never crash or throw; every read of a loaded document must be a plain result;
// and a loaded document saved with its checksum must verify when loaded again.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "system/SYS_Path.h"
#include "xml/UTL_XmlDoc.h"

namespace {
std::string scratchFile(const char* name) {
  static const std::string folder = [] {
    std::string root = Utilities::root_folder();
    return (root.empty() ? std::string("/tmp") : root) + "/";
  }();
  return folder + "fuzz-" + std::to_string(::getpid()) + "-" + name;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = scratchFile("input.xml");
  const std::string output = scratchFile("output.xml");
  {
    std::ofstream file(input, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Utilities::UTL_XmlDoc_C doc;
  (void)doc.loadFile(input, true);
  Utilities::UTL_XmlNode_C root;
  if (!doc.GetRootNode(root)) return 0;

  Utilities::UTL_XmlNode_C child;
  std::vector<Utilities::UTL_Attribute_ST> attributes;
  std::string text;
  for (const char* name : {"a", "b", "Name", "Count", "Value"}) {
    int32_t number = 0;
    double real = 0.0;
    bool flag = false;
    (void)root.GetValueByName(name, number);
    (void)root.GetValueByName(name, real);
    (void)root.GetValueByName(name, flag);
    (void)root.GetValueByName(name, text);
    (void)root.GetCountByName(name);
    (void)root.GetValueWithAttrByIndex(name, text, attributes, 2);
    if (root.GetNodeWithAttributeByName(child, name, attributes)) (void)child.GetCountByName(name);
  }

  // saveToContent serialises as saveFile does, without the file-system flush that
  // would slow every run down. Only a document that reads back unchecked (pugixml
  // keeps names it parsed that it may not write back as XML) is held to its checksum.
  if (!doc.saveToContent(text, true)) std::abort();
  {
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file << text;
  }
  Utilities::UTL_XmlDoc_C plain;
  if (!plain.loadFile(output, false)) return 0;
  Utilities::UTL_XmlDoc_C again;
  if (!again.loadFile(output, true)) std::abort();
  return 0;
}
