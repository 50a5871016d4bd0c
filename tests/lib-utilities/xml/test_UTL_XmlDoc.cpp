/*
 * Builds, saves and reloads XML documents and checks the checksum that protects them. Saving with
 * the checksum flag stores an MD5 of the serialised document as an attribute of the root; loading
 * with the flag takes that attribute out, computes the digest again and compares. This works only
 * if writing, parsing and writing again give the same bytes, so many tests use content that
 * parsing changes. A failed comparison leaves the document loaded, while a failed parse leaves it
 * without a root.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "SandboxRoot.h"
#include "common/UTL_MD5.h"
#include "xml/UTL_XmlDoc.h"

using namespace Utilities;

namespace {

// The UTF-8 byte-order mark, three bytes long.
constexpr const char* kBom = "\xEF\xBB\xBF";

// Fills the document that most tests share. It returns void because the ASSERT macros need that,
// and a failure inside ends only this function, not the calling test. The golden file depends on
// the content and order here, so a change needs a new golden file too.
void buildSettings(UTL_XmlDoc_C& doc) {
  UTL_XmlNode_C root, users;
  ASSERT_TRUE(doc.setRootNode("Settings", "1.2", root));
  // The characters & < > have to be escaped in the saved file.
  ASSERT_TRUE(root.BuildStringNode("Name", "Balance & <Co>"));
  ASSERT_TRUE(root.BuildIntNode("Count", -7));
  ASSERT_TRUE(root.BuildBoolNode("Enabled", true));
  ASSERT_TRUE(root.BuildComment("user table"));
  ASSERT_TRUE(root.BuildEmptyNodeWithMulAttribute(users, "Users", {{"count", "2"}}));
  ASSERT_TRUE(users.BuildStringNodeWithSimpleAttribute("User", "Anna", "id", "1"));
  ASSERT_TRUE(users.BuildStringNodeWithSimpleAttribute("User", "Ben", "id", "2"));
  ASSERT_TRUE(root.BuildStringNode("Empty", ""));
}

// Binary mode keeps line ends and the byte-order mark exactly as given, which matters for files
// whose checksum is verified later.
void writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

// Runs f and returns what it logged on the console.
template <typename F>
std::string logged(F f) {
  // GoogleTest allows one capture of stdout at a time, so calls to logged must not be nested.
  testing::internal::CaptureStdout();
  f();
  return testing::internal::GetCapturedStdout();
}

class XmlDocTest : public ::testing::Test {
 protected:
  std::string file(const char* name) const { return root.folder() + "/" + name; }
  // Many tests declare a local node that is also named root and hides this member. The function
  // file still reaches the sandbox through it.
  TestSupport::SandboxRoot root;
};

}  // namespace

TEST_F(XmlDocTest, GoldenFilePinsTheSavedBytes) {
  UTL_XmlDoc_C doc;
  buildSettings(doc);
  ASSERT_TRUE(doc.saveFile(file("settings.xml"), true));
  const std::string saved = TestSupport::readWholeFile(file("settings.xml"));
  const std::string golden = TestSupport::readWholeFile(std::string(XML_GOLDEN_DIR) + "/settings.xml");
  ASSERT_FALSE(golden.empty());
  // Any change in indentation, attribute order or escaping shows up here as a difference in bytes.
  EXPECT_EQ(saved, golden);

  // The checksum covers the serialisation without byte-order mark and without itself.
  std::smatch match;
  ASSERT_TRUE(std::regex_search(golden, match, std::regex(" checksum=\"([0-9a-f]{32})\"")));
  // Drops the three bytes of the byte-order mark.
  std::string covered = golden.substr(3);
  // The pattern starts with a space, so the blank before the attribute goes too. Leaving it in
  // would change the digest.
  covered.erase(covered.find(match[0].str()), match[0].length());
  std::string expected;
  ASSERT_EQ(UTL_CalculateChecksum(covered.c_str(), expected), 1);
  EXPECT_EQ(match[1].str(), expected);
}

TEST_F(XmlDocTest, SavedDocumentLoadsAndVerifies) {
  UTL_XmlDoc_C doc;
  buildSettings(doc);
  ASSERT_TRUE(doc.saveFile(file("a.xml"), true));
  EXPECT_EQ(doc.getChecksum().size(), 32u);  // stays in the document

  UTL_XmlDoc_C loaded;
  bool ok = false;
  // The result travels through the captured ok, since logged returns only the console text.
  std::string log = logged([&] { ok = loaded.loadFile(file("a.xml"), true); });
  EXPECT_TRUE(ok);
  // A successful verification is logged as well, and at warning level.
  EXPECT_NE(log.find("WARN UTL_XmlDoc:"), std::string::npos) << log;
  EXPECT_NE(log.find("checksum ok"), std::string::npos) << log;
  EXPECT_EQ(loaded.getChecksum(), "");  // removed while verifying
  UTL_XmlNode_C root;
  ASSERT_TRUE(loaded.GetRootNode(root));
  EXPECT_EQ(root.getName(), "Settings");
  int32_t count = 0;
  EXPECT_TRUE(root.GetValueByName("Count", count));
  EXPECT_EQ(count, -7);
}

TEST_F(XmlDocTest, OneEditedAttributeFailsVerification) {
  UTL_XmlDoc_C doc;
  buildSettings(doc);
  ASSERT_TRUE(doc.saveFile(file("a.xml"), true));
  std::string text = TestSupport::readWholeFile(file("a.xml"));
  const std::string from = "id=\"2\"";
  ASSERT_NE(text.find(from), std::string::npos);
  // The edit keeps the XML well formed and the length the same, so the checksum is the only thing
  // that can reveal it.
  text.replace(text.find(from), from.size(), "id=\"3\"");
  writeFile(file("a.xml"), text);

  UTL_XmlDoc_C loaded;
  bool ok = true;
  std::string log = logged([&] { ok = loaded.loadFile(file("a.xml"), true); });
  EXPECT_FALSE(ok);
  EXPECT_NE(log.find("checksum error"), std::string::npos) << log;
  // The document stays loaded for the caller to judge.
  UTL_XmlNode_C root, users;
  ASSERT_TRUE(loaded.GetRootNode(root));
  ASSERT_TRUE(root.GetNodeByName(users, "Users"));
  EXPECT_EQ(users.GetCountByName("User"), 2u);
}

TEST_F(XmlDocTest, ContentReadIntoMemoryVerifiesAsTheFileDoes) {
  UTL_XmlDoc_C doc;
  buildSettings(doc);
  ASSERT_TRUE(doc.saveFile(file("a.xml"), true));
  std::string text = TestSupport::readWholeFile(file("a.xml"));
  ASSERT_EQ(text.substr(0, 3), kBom);

  UTL_XmlDoc_C loaded;
  // The text still begins with the byte-order mark, so loadContent has to cope with it just as
  // loadFile does.
  EXPECT_TRUE(loaded.loadContent(text, true));
  UTL_XmlNode_C root;
  ASSERT_TRUE(loaded.GetRootNode(root));
  EXPECT_EQ(root.getName(), "Settings");

  text.replace(text.find("Anna"), 4, "Anne");
  bool ok = true;
  std::string log = logged([&] { ok = loaded.loadContent(text, true); });
  EXPECT_FALSE(ok);
  EXPECT_NE(log.find("checksum error"), std::string::npos) << log;
  // The same edited text loads once verification is off, which shows that the checksum alone
  // caused the refusal.
  EXPECT_TRUE(loaded.loadContent(text, false));

  log = logged([&] { ok = loaded.loadContent("<Settings><open></Settings>", false); });
  EXPECT_FALSE(ok);
  EXPECT_NE(log.find("can not load xml content"), std::string::npos) << log;
  // The document loaded by the previous call is gone: a failed parse does not leave the old
  // content in place.
  EXPECT_FALSE(loaded.GetRootNode(root));
}

TEST_F(XmlDocTest, DocumentWithoutChecksumLoadsOnlyWithoutVerification) {
  UTL_XmlDoc_C doc;
  buildSettings(doc);
  ASSERT_TRUE(doc.saveFile(file("plain.xml"), false));
  EXPECT_EQ(TestSupport::readWholeFile(file("plain.xml")).find("checksum"), std::string::npos);

  UTL_XmlDoc_C loaded;
  bool ok = true;
  std::string log = logged([&] { ok = loaded.loadFile(file("plain.xml"), true); });
  EXPECT_FALSE(ok);
  // A missing checksum has its own message, so the log tells it apart from a wrong one.
  EXPECT_NE(log.find("no checksum exist"), std::string::npos) << log;
  EXPECT_TRUE(loaded.loadFile(file("plain.xml"), false));
}

TEST_F(XmlDocTest, DocumentSavedAnyNumberOfTimesVerifies) {
  UTL_XmlDoc_C doc;
  buildSettings(doc);
  ASSERT_TRUE(doc.saveFile(file("twice.xml"), true));
  UTL_XmlNode_C root;
  ASSERT_TRUE(doc.GetRootNode(root));
  ASSERT_TRUE(root.BuildIntNode("Later", 3));  // changed between the saves
  // The first save left its checksum in the document. This one must replace it and cover the new
  // node; a leftover attribute would become part of the digested text, and the file would not
  // verify.
  ASSERT_TRUE(doc.saveFile(file("twice.xml"), true));
  ASSERT_TRUE(doc.saveTempFile(file("twice.xml"), true));
  const std::string text = TestSupport::readWholeFile(file("twice.xml"));
  // Equal positions would also result if there were no attribute at all; the verified load below
  // rules that out.
  EXPECT_EQ(text.find("checksum="), text.rfind("checksum="));  // one attribute only

  UTL_XmlDoc_C loaded;
  EXPECT_TRUE(loaded.loadFile(file("twice.xml"), true));
  UTL_XmlNode_C loadedRoot;
  ASSERT_TRUE(loaded.GetRootNode(loadedRoot));
  int32_t later = 0;
  EXPECT_TRUE(loadedRoot.GetValueByName("Later", later));
  EXPECT_EQ(later, 3);

  // A loaded document saved again verifies too.
  ASSERT_TRUE(loaded.saveFile(file("again.xml"), true));
  UTL_XmlDoc_C again;
  EXPECT_TRUE(again.loadFile(file("again.xml"), true));
}

// A second checksum attribute stays in what is recomputed: a copy of the first, or one
// computed over the first (an older build's second save), and the file does not verify.
TEST_F(XmlDocTest, AFileWithTwoChecksumAttributesDoesNotVerify) {
  for (const bool copy : {true, false}) {
    SCOPED_TRACE(copy ? "a copy" : "one over the first");
    UTL_XmlDoc_C doc;
    buildSettings(doc);
    const std::string first = doc.calculateChecksum();
    doc.addChecksum(first);
    // With copy false, the second value is computed while the first attribute is already present,
    // so it covers that one.
    doc.addChecksum(copy ? first : doc.calculateChecksum());
    // Saved with the flag off, so that the two attributes reach the file as they are and no new
    // checksum is made.
    ASSERT_TRUE(doc.saveFile(file("two.xml"), false));
    UTL_XmlDoc_C loaded;
    bool ok = true;
    const std::string log = logged([&] { ok = loaded.loadFile(file("two.xml"), true); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("checksum error"), std::string::npos) << log;
  }
}

TEST_F(XmlDocTest, ChecksumAttributeHelpers) {
  UTL_XmlDoc_C doc;
  EXPECT_EQ(doc.getChecksum(), "");
  UTL_XmlNode_C root;
  // A new document has no root until setRootNode or a load provides one.
  EXPECT_FALSE(doc.GetRootNode(root));
  buildSettings(doc);
  const std::string before = doc.calculateChecksum();
  EXPECT_EQ(before.size(), 32u);
  // The helper stores whatever text it is given; only loading with verification judges the value.
  doc.addChecksum("abc");
  EXPECT_EQ(doc.getChecksum(), "abc");
  EXPECT_NE(doc.calculateChecksum(), before);  // the present state, attribute included
}

TEST_F(XmlDocTest, SerialisationForms) {
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C root;
  ASSERT_TRUE(doc.setRootNode("Result", "2", root));
  ASSERT_TRUE(root.BuildStringNode("A", "x"));
  std::string text;
  EXPECT_TRUE(doc.saveToContent(text, false));
  // The pinned form has the declaration on its own line, the namespaces ahead of the version, a
  // tab for each level and a line feed at the end.
  const std::string expected = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") +
                               "<Result xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                               "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"" +
                               UTL_XML_DefaultNamespaceUri + "\" version=\"2\">\n\t<A>x</A>\n</Result>\n";
  EXPECT_EQ(text, expected);

  ASSERT_TRUE(doc.saveTempFile(file("temp.xml"), false));
  EXPECT_EQ(TestSupport::readWholeFile(file("temp.xml")), expected);  // no byte-order mark
  ASSERT_TRUE(doc.saveFile(file("file.xml"), false));
  EXPECT_EQ(TestSupport::readWholeFile(file("file.xml")), kBom + expected);

  EXPECT_TRUE(doc.saveToContent(text, true));
  // Saving with the flag appends the checksum as the last attribute of the root and keeps it in
  // the document, where getChecksum finds it.
  EXPECT_NE(text.find(" version=\"2\" checksum=\"" + doc.getChecksum() + "\">"), std::string::npos) << text;

  // setRootNode starts afresh.
  ASSERT_TRUE(doc.setRootNode("Other", "1", root));
  EXPECT_TRUE(doc.saveToContent(text, false));
  EXPECT_EQ(text.find("Result"), std::string::npos);
}

TEST_F(XmlDocTest, FailuresToSaveAndToLoad) {
  UTL_XmlDoc_C doc;
  buildSettings(doc);
  // Saving does not create missing folders; it returns false.
  EXPECT_FALSE(doc.saveFile(file("missing/folder/a.xml"), true));
  EXPECT_FALSE(doc.saveTempFile(file("missing/folder/a.xml"), false));

  writeFile(file("broken.xml"), "<Settings><Open></Settings>");
  EXPECT_FALSE(doc.loadFile(file("broken.xml"), false));
  UTL_XmlNode_C root;
  EXPECT_FALSE(doc.GetRootNode(root));  // reset after the failure
  EXPECT_FALSE(doc.loadFile(file("absent.xml"), true));
}

TEST_F(XmlDocTest, TextsThatParsingNormalisesStillVerify) {
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C root;
  ASSERT_TRUE(doc.setRootNode("R", "1", root));
  // XML parsers turn a raw tab or line feed in an attribute into a space. These characters must be
  // written as character references, or the reloaded document would give another digest.
  ASSERT_TRUE(
      root.BuildStringNodeWithSimpleAttribute("Line", "tab\there, \"quoted\"", "note", "a\tb\nc \"d\" 'e' <f>"));
  // One letter of two bytes and one of three in UTF-8.
  ASSERT_TRUE(root.BuildStringNode("Unicode", "\xC3\xA4\xE2\x82\xAC"));
  // Reading drops texts of white space only and turns every carriage return into a
  // line feed.
  ASSERT_TRUE(root.BuildStringNode("Blank", " "));
  ASSERT_TRUE(root.BuildStringNode("Tab", "\t"));
  // All three kinds of line end occur here. The pair \r\n becomes a single line feed and so does
  // the lone \r, which gives the text expected below. The checksum must match that reading, not
  // the text passed in.
  ASSERT_TRUE(root.BuildStringNode("Lines", "one\r\ntwo\rthree\n"));
  ASSERT_TRUE(root.BuildComment("a\r\nb"));
  ASSERT_TRUE(doc.saveFile(file("n.xml"), true));
  UTL_XmlDoc_C loaded;
  EXPECT_TRUE(loaded.loadFile(file("n.xml"), true));
  UTL_XmlNode_C loadedRoot;
  ASSERT_TRUE(loaded.GetRootNode(loadedRoot));
  std::string lines;
  EXPECT_TRUE(loadedRoot.GetValueByName("Lines", lines));
  EXPECT_EQ(lines, "one\ntwo\nthree\n");
  std::string blank = "stale";
  // The node is still found although its blank text was dropped, and the old value is overwritten
  // with an empty one.
  EXPECT_TRUE(loadedRoot.GetValueByName("Blank", blank));
  EXPECT_EQ(blank, "");
}

TEST_F(XmlDocTest, ImportedMixedContentVerifiesAfterSaving) {
  // The second has no declaration, and a section of text before its root.
  for (const char* content : {"<R><a k=\"1\">1</a>&#10;<!--c-->text&#13;<b/>&#32;<?pi x?></R>",
                              "<![CDATA[x]]><R/>"}) {
    SCOPED_TRACE(content);
    writeFile(file("in.xml"), content);
    UTL_XmlDoc_C doc;
    // The imported file carries no checksum, so it is loaded without verification and gets one
    // from the save that follows.
    ASSERT_TRUE(doc.loadFile(file("in.xml"), false));
    ASSERT_TRUE(doc.saveFile(file("out.xml"), true));
    UTL_XmlDoc_C loaded;
    EXPECT_TRUE(loaded.loadFile(file("out.xml"), true));
  }
}

// A file declared Latin-1 is read as Latin-1 and always written as UTF-8: what is
// saved must say so (a byte order mark alone covers only saveFile), or reading it
// back turns every "é" into two letters and its checksum never verifies.
TEST_F(XmlDocTest, AnImportedLatin1FileIsSavedAsTheUtf8ItIs) {
  // In Latin-1 the é is the single byte E9; the UTF-8 form expected at the end is the pair C3 A9.
  writeFile(file("in.xml"), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<R><Name>caf\xE9</Name></R>\n");
  for (const char* way : {"file", "temporary file", "content"}) {
    SCOPED_TRACE(way);
    UTL_XmlDoc_C doc;
    ASSERT_TRUE(doc.loadFile(file("in.xml"), false));
    UTL_XmlDoc_C loaded;
    // The std::string makes this a comparison of characters; two const char pointers would be
    // compared by address.
    if (way == std::string("file")) {
      ASSERT_TRUE(doc.saveFile(file("out.xml"), true));
      EXPECT_TRUE(loaded.loadFile(file("out.xml"), true));
    } else if (way == std::string("temporary file")) {
      ASSERT_TRUE(doc.saveTempFile(file("out.xml"), true));
      EXPECT_TRUE(loaded.loadFile(file("out.xml"), true));
    } else {
      std::string text;
      ASSERT_TRUE(doc.saveToContent(text, true));
      EXPECT_TRUE(loaded.loadContent(text, true));
    }
    UTL_XmlNode_C root;
    ASSERT_TRUE(loaded.GetRootNode(root));
    std::string name;
    EXPECT_TRUE(root.GetValueByName("Name", name));
    // The letter is checked on its own, because a matching checksum shows only that the file
    // agrees with itself.
    EXPECT_EQ(name, "caf\xC3\xA9");
  }
}
