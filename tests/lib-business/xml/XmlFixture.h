#pragma once
// The CSV row fixture (sandbox, store, histories, units "PCS" and the info unit, the
// applications' settings and stored series) with what the XML documents need on top:
// the file loaded back, the element names under a node, golden files.

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "CsvRowsFixture.h"
#include "XmlRecords.h"
#include "balance/publish/formatter/xml/PUB_XmlFormat.h"

namespace BusinessTest {

class XmlFixture : public CsvRowsFixture {
 protected:
  using Xml = BalanceBusiness::PUB_XmlFormat_C;
  using App = XmlRecords::App;

  void SetUp() override {
    CsvRowsFixture::SetUp();
    ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(3, 0), 0);  // the info unit g
  }
  // The document at path as the PC software would read it; fails the test when it
  // does not load. It lives as long as the test, so nodes of it may be kept.
  const pugi::xml_document& Load(const std::string& path) {
    m_docs.push_back(std::make_unique<pugi::xml_document>());
    const pugi::xml_parse_result parsed = m_docs.back()->load_file(path.c_str());
    EXPECT_TRUE(parsed) << path << ": " << parsed.description();
    return *m_docs.back();
  }
  static std::vector<std::string> Names(const pugi::xml_node& node) {
    std::vector<std::string> names;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
      if (child.type() == pugi::node_element) names.emplace_back(child.name());
    return names;
  }
  static pugi::xml_node At(const pugi::xml_document& doc, const char* path) { return doc.first_element_by_path(path); }
  static std::string XmlGolden(const std::string& name) { return ReadFile(std::string(XML_GOLDEN_DIR) + "/" + name); }
  static XmlRecords::Sample BasicSample(double net = 100.004, const std::string& id = "S1") {
    XmlRecords::Sample s;
    s.weight = Weight(net, 0, 0);
    SetId(s.ids.entries[3], "Sample", id, true, 1);
    s.level = 2;
    s.clock = ClockOf(2026, 12, 17, 11, 59);
    s.clock.time.second = 30;
    return s;
  }

  std::vector<std::unique_ptr<pugi::xml_document>> m_docs;
};

}  // namespace BusinessTest
