#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SandboxRoot.h"
#include "xml/UTL_XmlDoc.h"

using namespace Utilities;

namespace {

class XmlNodeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(doc.setRootNode("Root", "1", root)); }

  std::string content() {
    std::string text;
    EXPECT_TRUE(doc.saveToContent(text, false));
    return text.substr(text.find("\">\n") + 3);  // the children, without declaration and root start
  }

  // Reads an imported file's document, as from a USB stick.
  void importBody(const std::string& body) {
    const std::string path = sandbox.folder() + "/import.xml";
    std::ofstream(path) << "<Root>" << body << "</Root>";
    ASSERT_TRUE(doc.loadFile(path, false));
    ASSERT_TRUE(doc.GetRootNode(root));
  }

  TestSupport::SandboxRoot sandbox;
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C root;
};

template <typename F>
std::string logged(F f) {
  testing::internal::CaptureStdout();
  f();
  return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST_F(XmlNodeTest, BuildsElementsTextsAndComments) {
  UTL_XmlNode_C child;
  EXPECT_TRUE(root.BuildEmptyNode(child, "Box"));
  EXPECT_EQ(child.getName(), "Box");
  EXPECT_TRUE(child.BuildIntNode("n", -7));
  EXPECT_TRUE(root.BuildIntNode("max", 2147483647));
  EXPECT_TRUE(root.BuildBoolNode("on", true));
  EXPECT_TRUE(root.BuildBoolNode("off", false));
  EXPECT_TRUE(root.BuildStringNode("empty", ""));
  EXPECT_TRUE(root.BuildComment("note"));
  EXPECT_EQ(content(),
            "\t<Box>\n\t\t<n>-7</n>\n\t</Box>\n\t<max>2147483647</max>\n\t<on>1</on>\n\t<off>0</off>\n"
            "\t<empty />\n\t<!--note-->\n</Root>\n");
}

TEST_F(XmlNodeTest, AttributeFormsReportWhatTheyCouldNotAdd) {
  UTL_XmlNode_C child;
  EXPECT_TRUE(root.BuildEmptyNodeWithSimpleAttribute(child, "a", "k", ""));
  EXPECT_FALSE(root.BuildEmptyNodeWithSimpleAttribute(child, "b", "", "v"));
  EXPECT_TRUE(root.BuildStringNodeWithSimpleAttribute("c", "t", "k", ""));
  EXPECT_FALSE(root.BuildStringNodeWithSimpleAttribute("d", "t", "", "v"));
  EXPECT_TRUE(root.BuildIntNodeWithSimpleAttribute("e", 5, "k", "v"));
  EXPECT_FALSE(root.BuildIntNodeWithSimpleAttribute("f", 5, "k", ""));
  EXPECT_FALSE(root.BuildBoolNodeWithSimpleAttribute("g", true, "", "v"));
  EXPECT_TRUE(root.BuildBoolNodeWithSimpleAttribute("h", false, "k", "v"));
  const std::vector<UTL_Attribute_ST> two{{"x", "1"}, {"y", "2"}};
  EXPECT_TRUE(root.BuildEmptyNodeWithMulAttribute(child, "i", two));
  EXPECT_FALSE(root.BuildStringNodeWithMulAttribute("j", "t", {}));
  EXPECT_TRUE(root.BuildIntNodeWithMulAttribute("k", -1, two));
  EXPECT_TRUE(root.BuildBoolNodeWithMulAttribute("l", true, two));
  EXPECT_EQ(content(),
            "\t<a k=\"\" />\n\t<b />\n\t<c k=\"\">t</c>\n\t<d>t</d>\n\t<e k=\"v\">5</e>\n\t<f>5</f>\n\t<g>1</g>\n"
            "\t<h k=\"v\">0</h>\n\t<i x=\"1\" y=\"2\" />\n\t<j>t</j>\n\t<k x=\"1\" y=\"2\">-1</k>\n"
            "\t<l x=\"1\" y=\"2\">1</l>\n</Root>\n");
}

TEST_F(XmlNodeTest, EmptyHandleDoesNothing) {
  UTL_XmlNode_C empty, child;
  std::string text = "kept";
  std::vector<UTL_Attribute_ST> attributes{{"a", "b"}};
  int32_t number = 5;
  double real = 2.5;
  bool flag = true;
  EXPECT_EQ(empty.getName(), "");
  EXPECT_EQ(empty.getValue(), "");
  EXPECT_FALSE(empty.BuildEmptyNode(child, "x"));
  EXPECT_FALSE(empty.BuildStringNode("x", "y"));
  EXPECT_FALSE(empty.BuildIntNode("x", 1));
  EXPECT_FALSE(empty.BuildBoolNode("x", true));
  EXPECT_FALSE(empty.BuildComment("x"));
  EXPECT_FALSE(empty.BuildEmptyNodeWithSimpleAttribute(child, "x", "a", "b"));
  EXPECT_FALSE(empty.BuildIntNodeWithSimpleAttribute("x", 1, "a", "b"));
  EXPECT_FALSE(empty.BuildStringNodeWithMulAttribute("x", "y", attributes));
  EXPECT_FALSE(empty.GetNodeByName(child, "x"));
  EXPECT_EQ(empty.GetCountByName("x"), 0u);
  EXPECT_FALSE(empty.GetValueByName("x", text));
  EXPECT_FALSE(empty.GetValueByName("x", number));
  EXPECT_FALSE(empty.GetValueByName("x", real));
  EXPECT_FALSE(empty.GetValueByName("x", flag));
  EXPECT_FALSE(empty.GetNodeWithAttributeByName(child, "x", attributes));
  EXPECT_FALSE(empty.GetValueWithAttributeByName("x", text, attributes));
  EXPECT_FALSE(empty.GetValueWithAttrByIndex("x", text, attributes, 1));
  EXPECT_FALSE(empty.DeleteEmptyNode("x"));
  EXPECT_FALSE(empty.RemoveNodebyName("x"));
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(number, 5);
  EXPECT_EQ(real, 2.5);
  EXPECT_TRUE(flag);
  EXPECT_EQ(attributes.size(), 1u);
}

TEST_F(XmlNodeTest, ReadsValuesBack) {
  importBody(
      "<n>-7</n><lead> 12abc</lead><flag>1</flag><word>true</word><real>1.5e3</real><pretty>\n\t -0.25 "
      "\n</pretty><text>hi</text>"
      "<cdata><![CDATA[raw <x>]]></cdata><bare/>");
  int32_t number = 99;
  EXPECT_TRUE(root.GetValueByName("n", number));
  EXPECT_EQ(number, -7);
  EXPECT_TRUE(root.GetValueByName("lead", number));
  EXPECT_EQ(number, 12);
  bool flag = false;
  EXPECT_TRUE(root.GetValueByName("flag", flag));
  EXPECT_TRUE(flag);
  EXPECT_TRUE(root.GetValueByName("word", flag));
  EXPECT_FALSE(flag);
  double real = 0;
  EXPECT_TRUE(root.GetValueByName("real", real));
  EXPECT_EQ(real, 1500.0);
  EXPECT_TRUE(root.GetValueByName("pretty", real));
  EXPECT_EQ(real, -0.25);
  std::string text = "stale";
  EXPECT_TRUE(root.GetValueByName("text", text));
  EXPECT_EQ(text, "hi");
  EXPECT_TRUE(root.GetValueByName("cdata", text));
  EXPECT_EQ(text, "raw <x>");
  EXPECT_TRUE(root.GetValueByName("bare", text));
  EXPECT_EQ(text, "");
  text = "stale";
  EXPECT_FALSE(root.GetValueByName("absent", text));
  EXPECT_EQ(text, "");
  number = 4;
  EXPECT_FALSE(root.GetValueByName("absent", number));
  EXPECT_EQ(number, 0);
}

TEST_F(XmlNodeTest, MalformedNumbersAreFailedReadsNotExceptions) {
  importBody(
      "<abc>abc</abc><big>2147483648</big><small>-2147483649</small><huge>99999999999999999999999</huge>"
      "<min>-2147483648</min><sign>+-5</sign><real>x1.5</real><e>1e</e><empty></empty>");
  struct Row {
    const char* name;
    bool ok;
    int32_t value;
  } ints[] = {{"abc", false, 0},        {"big", false, 0},  {"small", false, 0}, {"huge", false, 0},
              {"min", true, INT32_MIN}, {"sign", false, 0}, {"empty", false, 0}};
  for (const auto& row : ints) {
    SCOPED_TRACE(row.name);
    int32_t number = 42;
    bool ok = true;
    std::string log;
    EXPECT_NO_THROW(log = logged([&] { ok = root.GetValueByName(row.name, number); }));
    EXPECT_EQ(ok, row.ok);
    EXPECT_EQ(number, row.value);
    if (!row.ok) {
      EXPECT_NE(log.find("WARN UTL_XmlNode:"), std::string::npos) << log;
      EXPECT_NE(log.find(row.name), std::string::npos) << log;
    }
  }
  for (const char* name : {"real", "e", "empty", "abc"}) {
    SCOPED_TRACE(name);
    double real = 7.0;
    bool ok = true;
    std::string log = logged([&] { ok = root.GetValueByName(name, real); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(real, 0.0);
    EXPECT_NE(log.find("WARN UTL_XmlNode:"), std::string::npos) << log;
  }
}

TEST_F(XmlNodeTest, CountsManySiblingsWithoutWrapping) {
  UTL_XmlNode_C list;
  ASSERT_TRUE(root.BuildEmptyNode(list, "List"));
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(list.BuildIntNode("Item", i));
  ASSERT_TRUE(list.BuildIntNode("Other", 0));
  EXPECT_EQ(list.GetCountByName("Item"), 300u);
  EXPECT_EQ(list.GetCountByName("Other"), 1u);
  EXPECT_EQ(list.GetCountByName("None"), 0u);
  std::string text;
  std::vector<UTL_Attribute_ST> attributes;
  EXPECT_TRUE(list.GetValueWithAttrByIndex("Item", text, attributes, 300));
  EXPECT_EQ(text, "299");
  EXPECT_FALSE(list.GetValueWithAttrByIndex("Item", text, attributes, 301));
}

TEST_F(XmlNodeTest, LooksUpChildrenWithTheirAttributes) {
  importBody("<u id=\"1\" role=\"admin\">Anna</u><u id=\"2\">Ben</u><other/>");
  UTL_XmlNode_C found;
  std::vector<UTL_Attribute_ST> attributes{{"stale", "x"}};
  ASSERT_TRUE(root.GetNodeWithAttributeByName(found, "u", attributes));
  EXPECT_EQ(found.getName(), "u");
  ASSERT_EQ(attributes.size(), 2u);
  EXPECT_EQ(attributes[0].name, "id");
  EXPECT_EQ(attributes[1].value, "admin");

  std::string text;
  ASSERT_TRUE(root.GetValueWithAttributeByName("u", text, attributes));
  EXPECT_EQ(text, "Anna");
  EXPECT_EQ(attributes.size(), 2u);

  ASSERT_TRUE(root.GetValueWithAttrByIndex("u", text, attributes, 2));
  EXPECT_EQ(text, "Ben");
  ASSERT_EQ(attributes.size(), 1u);
  EXPECT_EQ(attributes[0].value, "2");
  EXPECT_FALSE(root.GetValueWithAttrByIndex("u", text, attributes, 0));
  EXPECT_FALSE(root.GetValueWithAttrByIndex("u", text, attributes, 3));
  EXPECT_TRUE(attributes.empty());
  EXPECT_FALSE(root.GetNodeWithAttributeByName(found, "none", attributes));

  ASSERT_TRUE(root.GetNodeByName(found, "other"));
  EXPECT_EQ(found.getName(), "other");
  EXPECT_FALSE(root.GetNodeByName(found, "none"));
}

TEST_F(XmlNodeTest, RemovesTheFirstChildOfAName) {
  importBody("<a>1</a><a>2</a><b/>");
  EXPECT_TRUE(root.DeleteEmptyNode("a"));
  std::string text;
  EXPECT_TRUE(root.GetValueByName("a", text));
  EXPECT_EQ(text, "2");
  EXPECT_TRUE(root.RemoveNodebyName("a"));
  EXPECT_FALSE(root.RemoveNodebyName("a"));
  EXPECT_EQ(root.GetCountByName("b"), 1u);
}
