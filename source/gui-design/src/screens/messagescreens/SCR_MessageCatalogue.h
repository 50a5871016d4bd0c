#pragma once
// The message catalogue as data: one row per catalogue operation of the message
// presenter, with its level, title icon and type, source texts, action bar, answer
// record, show format and serial; a row whose texts or keys depend on the arguments has
// a builder that computes them. The presenter's show... members only hand their
// arguments to SCR_MessagePresenter_C::showCatalogueMessage, which runs the row.
// Read-only data; the builders run on the GUI thread with the presenter.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "screens/messagescreens/SCR_MessagePresenter.h"

namespace HMI {

// The catalogue's source texts translate in this context.
inline constexpr char kMessageContext[] = "SCR_MessagePresenter_C";
// The untranslated rich-text breaks between paragraphs (two spellings) and lines. As text
// pieces of a row they are recognised by address, so rows use these very arrays.
inline constexpr char kMsgParagraph[] = "<br></br><br></br>";
inline constexpr char kMsgParagraphShort[] = "<br/><br/>";
inline constexpr char kMsgLine[] = "<br></br>";
// Markup pieces a few messages join with: a blank, a paragraph break followed by a blank,
// and a line break followed by an open one.
inline constexpr char kMsgBlank[] = " ";
inline constexpr char kMsgParagraphBlank[] = "<br></br><br></br> ";
inline constexpr char kMsgLineOpen[] = "<br></br><br>";

// A source text of the catalogue in the current language; with a count, its plural form.
QString MessageTr(const char* source);
QString MessageTr(const char* source, int count);

// When a further property of the data object is written: before the title icon, between
// the colours and the action bar, or after the action bar (before the show format).
enum class MessageStage { BeforeIcon, BeforeBar, AfterBar };

// A property of the message's level (or of the level given) by its middle-level name
// ("MessageTextCenterColum3").
struct MessageProperty {
  MessageStage stage;
  const char* name;
  QVariant value;
  int level{-1};  // -1: the message's level
};

// Everything one message writes: the row's values, changed by its builder.
struct MessageContent {
  int level{0};
  int icon{0};
  int titleType{0};  // 0: the level keeps its title type
  QString title;
  QString text;
  QStringList column1;
  QStringList column2;
  QString bottom;
  // Written through setRetryPublishTip right after the texts when set.
  std::optional<QString> retryTip;
  bool topRed{false};
  bool centerRed{false};
  bool bottomRed{false};
  MsgScreenActionBarInfo_ST bar{};
  MsgScreenActionInfo_ST info{};
  int showFormat{0};
  std::vector<MessageProperty> properties;
};

// The operation's arguments: numbers, texts, text lists, lists of records as maps.
using MessageArguments = QVariantList;
// Computes what the row cannot hold; false when the arguments ask for no message.
using MessageBuilder = bool (*)(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments,
                                MessageContent& content);

// The action bar of a row; images by name, states State_AE unless given.
struct MessageBarRow {
  int top{0};
  int bar{0};
  int firstEvent{0};
  const char* firstImage{nullptr};
  int secondEvent{0};
  const char* secondImage{nullptr};
  int bottom{0};
  int bottomState{0};
};

// The answer record of a row, without its serial.
struct MessageAnswerRow {
  int cancelPage{0};
  bool cancelPageKeep{false};
  int confirmAction{0};
  int confirmPage{0};
  int confirmParam{0};
  bool confirmPageKeep{false};
  uint32_t applicationType{0};
  int32_t publishLogicalType{0};
};

inline constexpr size_t kMsgTextPieces = 6;
// Pieces of a text: source texts, translated one by one, and the breaks above.
using MessagePieces = std::array<const char*, kMsgTextPieces>;

// Which content texts are drawn red.
enum MessageRed : uint8_t { kRedNone = 0, kRedTop = 1, kRedCenter = 2, kRedBottom = 4 };

struct MessageRow {
  const char* operation{nullptr};
  int level{0};
  int icon{0};
  int titleType{0};  // 0: not written
  // The title and texts are used as written, untranslated.
  bool fixed{false};
  const char* title{nullptr};
  MessagePieces text{};
  MessagePieces bottom{};
  // The retry tip of the busy layout, a source text.
  const char* retryTip{nullptr};
  uint8_t red{kRedNone};
  MessageBuilder build{nullptr};
  MessageBarRow bar{};
  MessageAnswerRow answer{};
  int showFormat{0};
  int serial{0};
};

// Every row, in the catalogue's order.
std::span<const MessageRow> MessageCatalogue();
// The row of an operation, or null.
const MessageRow* FindMessageRow(std::string_view operation);
// What a row writes before its builder runs: its texts translated, its images as paths.
MessageContent MessageRowContent(const MessageRow& row);

}  // namespace HMI
