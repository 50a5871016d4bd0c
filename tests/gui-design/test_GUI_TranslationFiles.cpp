// Every language of the translator loads its files from the program's own resources, and
// each file holds a translation of every text of its source.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <string>
#include <vector>

#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "common/GUI_QtApplication.h"
#include "managers/GUI_TranslatorManager.h"

namespace {

TEST(TranslationFiles, AllFifteenLoadFromTheResources) {
  auto* application = static_cast<HMI::GUI_QtApplication_C*>(QCoreApplication::instance());
  QQmlEngine engine;
  auto* tr = HMI::GUI_TranslatorManager_C::Instance();
  testing::internal::CaptureStdout();
  tr->Initialize(*application, &engine);
  (void)testing::internal::GetCapturedStdout();
  const struct {
    int32_t language;
    const char* ending;
  } rows[] = {{0, "en"},  {1, "de"},  {2, "fr"},  {3, "es"},  {4, "it"},  {5, "ru"},  {8, "pl"}, {10, "cs"},
              {11, "hu"}, {14, "nl"}, {16, "zh"}, {17, "ja"}, {18, "ko"}, {19, "pt"}, {21, "tr"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ending);
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/belsora_%1.qm").arg(QLatin1String(row.ending))));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/business/belsora_%1.qm").arg(QLatin1String(row.ending))));
    QGuiApplication::setFont(QFont(QStringLiteral("Marker")));
    testing::internal::CaptureStdout();
    tr->setLanguage(static_cast<BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E>(row.language));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
    // The font is set only after a successful load.
    EXPECT_NE(QGuiApplication::font().family(), QStringLiteral("Marker"));
  }
}

}  // namespace

namespace {

// One message of a translation source as lupdate wrote it.
struct Message {
  QString context;
  QString source;
  QString comment;
  bool numerus = false;
  QString state;  // "", "unfinished", "vanished", "obsolete"
};

std::vector<Message> ReadSource(const QString& path) {
  std::vector<Message> found;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return found;
  }
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      message =
          Message{context, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes"), {}};
    } else if (xml.name() == u"source") {
      message.source = xml.readElementText();
    } else if (xml.name() == u"comment") {
      message.comment = xml.readElementText();
    } else if (xml.name() == u"translation") {
      message.state = xml.attributes().value(QStringLiteral("type")).toString();
      found.push_back(message);
      xml.skipCurrentElement();
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return found;
}

QStringList Placeholders(const QString& text) {
  static const QRegularExpression kPlaceholder(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
  QStringList found;
  for (auto it = kPlaceholder.globalMatch(text); it.hasNext();) found << it.next().captured();
  found.sort();
  return found;
}

// Columns on the strip printer: the characters it prints double width count two.
int Columns(const QString& text) {
  int columns = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    columns += BalanceBusiness::PUB_PrinterFormatter_C::isAsianChar(u) || (u >= 0xFF00 && u <= 0xFF60) ? 2 : 1;
  }
  return columns;
}

constexpr int kPrintoutColumns = 24;

class TranslationContents : public testing::TestWithParam<const char*> {};

// Every text of the interface and of the business layer is translated in the built file,
// with the placeholders of its source, and a printed text fits the printer's line (or is
// no longer than its English source, which the printout wraps the same way).
TEST_P(TranslationContents, EveryTextIsTranslatedWithItsPlaceholdersAndFits) {
  const QString language = QString::fromLatin1(GetParam());
  const struct {
    QString source;
    QString built;
  } catalogues[] = {
      {(QString::fromUtf8(GUI_TS_DIR) + QStringLiteral("/belsora_%1.ts")).arg(language),
       QStringLiteral(":/belsora_%1.qm").arg(language)},
      {(QString::fromUtf8(BUSINESS_TS_DIR) + QStringLiteral("/belsora_%1.ts")).arg(language),
       QStringLiteral(":/business/belsora_%1.qm").arg(language)},
  };
  for (const auto& catalogue : catalogues) {
    SCOPED_TRACE(catalogue.source.toStdString());
    QTranslator translator;
    ASSERT_TRUE(translator.load(catalogue.built));
    const std::vector<Message> messages = ReadSource(catalogue.source);
    ASSERT_FALSE(messages.empty());
    for (const Message& m : messages) {
      const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
      EXPECT_TRUE(m.state.isEmpty()) << where << " is " << m.state.toStdString();
      const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(), comment = m.comment.toUtf8();
      // The counts reach every plural form of the fifteen languages.
      const std::vector<int> counts = m.numerus ? std::vector<int>{0, 1, 2, 5, 11, 21, 22, 101} : std::vector<int>{-1};
      for (const int n : counts) {
        const QString text = translator.translate(context.constData(), source.constData(),
                                                  m.comment.isEmpty() ? nullptr : comment.constData(), n);
        if (text.isEmpty() && !m.source.isEmpty()) {
          ADD_FAILURE() << where << " has no translation (n = " << n << ")";
          continue;
        }
        EXPECT_EQ(Placeholders(text), Placeholders(m.source)) << where << " -> " << text.toStdString();
        if (m.context.startsWith(u"PUB_Printer"))
          EXPECT_LE(Columns(text), std::max(kPrintoutColumns, Columns(m.source)))
              << where << " -> " << text.toStdString();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationContents,
                         testing::Values("en", "de", "fr", "es", "it", "ru", "pl", "cs", "hu", "nl", "zh", "ja", "ko",
                                         "pt", "tr"));

}  // namespace
