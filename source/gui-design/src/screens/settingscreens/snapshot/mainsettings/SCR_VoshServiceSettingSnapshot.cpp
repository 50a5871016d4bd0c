/*
 * Keeps one user-data record as raw bytes and reads or writes its fields at offsets taken from the
 * record's struct. A load fills the bytes from another snapshot of this class or from the business
 * layer, the setters change them through four small helpers that also set m_isModified, and
 * applySnapshot hands the whole record back. m_loaded travels with the bytes through load and copy
 * and tells applySnapshot whether they came from a complete read. Load before editing: a load
 * clears m_isModified and replaces the bytes, so earlier edits are lost.
 */
#include "screens/settingscreens/snapshot/mainsettings/SCR_VoshServiceSettingSnapshot.h"

#include <cstddef>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemFields.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

using BalanceBusiness::BALTypes;
using Record = BalanceBusiness::CFG_VoshServices_All_ST;
using Snapshot = SCR_VoshServiceSettingSnapshot_C;
namespace F = ItemFields;
namespace I = ItemSnapshot;

namespace {

// Passed together with __LINE__ to the log and to the snapshot helpers, so a message names the
// place in this file that asked.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/mainsettings/SCR_VoshServiceSettingSnapshot.cpp";
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// The offsets come from the struct itself, so a field that moves there moves here with the next
// build. An offset carries no width: each accessor has to pick the type that matches the field,
// two bytes for ports and four for the enumerations.
constexpr size_t kKvelOn = offsetof(Record, kvelOn);
constexpr size_t kKvelPort = offsetof(Record, kvelPort);
constexpr size_t kKvelInterface = offsetof(Record, kvelInterface);
constexpr size_t kKvelCommandSet = offsetof(Record, kvelCommandSet);
constexpr size_t kKvelBaudrate = offsetof(Record, kvelBaudrate);
constexpr size_t kKvelBitsParity = offsetof(Record, kvelBitsParity);
constexpr size_t kKvelDataflow = offsetof(Record, kvelDataflow);
constexpr size_t kKvelStopBit = offsetof(Record, kvelStopBit);
constexpr size_t kKvelLineEnd = offsetof(Record, kvelLineEnd);
constexpr size_t kKvelCharacterSet = offsetof(Record, kvelCharacterSet);
constexpr size_t kFileShareOn = offsetof(Record, fileShareOn);
// A text field needs its width beside its offset. The share name uses Record::kShareField, the
// other texts Record::kTextField.
constexpr size_t kServerName = offsetof(Record, fileServerName);
constexpr size_t kShareName = offsetof(Record, fileShareName);
constexpr size_t kCredentialsOn = offsetof(Record, credentialsOn);
constexpr size_t kDomainName = offsetof(Record, domainName);
constexpr size_t kUserName = offsetof(Record, userName);
constexpr size_t kPassword = offsetof(Record, password);
// The QTV accessors further down work on the record's trovanelle fields through these offsets.
constexpr size_t kQtvOn = offsetof(Record, trovanelleOn);
constexpr size_t kQtvPort = offsetof(Record, trovanellePort);
constexpr size_t kQtvInterface = offsetof(Record, trovanelleInterface);
constexpr size_t kQtvBaudrate = offsetof(Record, trovanelleBaudrate);
constexpr size_t kQtvBitsParity = offsetof(Record, trovanelleBitsParity);
constexpr size_t kQtvDataflow = offsetof(Record, trovanelleDataflow);
constexpr size_t kQtvStopBit = offsetof(Record, trovanelleStopBit);
constexpr size_t kQtvLineEnd = offsetof(Record, trovanelleLineEnd);
constexpr size_t kQtvCharacterSet = offsetof(Record, trovanelleCharacterSet);
constexpr size_t kVoshOn = offsetof(Record, voshOn);
constexpr size_t kVoshPort = offsetof(Record, voshPort);
constexpr size_t kVoshCommandSet = offsetof(Record, voshCommandSet);
constexpr size_t kDropOn = offsetof(Record, dropToCursorOn);
constexpr size_t kDropInterface = offsetof(Record, dropToCursorInterface);

// Counterpart of setWord: both move an int32_t. The number is cast without a range check, so a
// stored value that the enumeration does not name reaches the caller as it is.
template <typename E>
E As(const BALTypes& record, size_t at) {
  return static_cast<E>(F::Get<int32_t>(record, at));
}

}  // namespace

// Clearing the bytes gives the getters defined content before the first load: every field reads
// from zeros. m_loaded is still false then, so these zeros are not taken for a record that was
// read.
Snapshot::SCR_VoshServiceSettingSnapshot_C() : m_record(std::make_unique<BALTypes>()) {
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
}

// Defined here because the header only declares BALTypes, and unique_ptr needs the complete type
// to delete it.
Snapshot::~SCR_VoshServiceSettingSnapshot_C() = default;

// ---- Snapshot operations ----

void Snapshot::loadSnapshot() { (void)loadSnapshot(nullptr); }

// A null source means the business layer, any other source is copied.
int Snapshot::loadSnapshot(SCR_BasicSnapshot_C* source) {
  // Cleared before either path is taken, so a failed read also leaves no pending change behind.
  m_isModified = false;
  if (source != nullptr)
    return I::LoadFrom<Snapshot>(source, {kSrc, __LINE__}, [this](const Snapshot& from) { copyFrom(from); });
  // A failed read leaves m_loaded false even if an earlier load had succeeded; the bytes are then
  // not fit to be stored.
  m_loaded = I::Read(m_settingAccess, {{kItem, m_record.get()}}, "loadSnapshot", {kSrc, __LINE__});
  return m_loaded ? 1 : -1;
}

// Copies the content and not the pointer, so each snapshot goes on owning its own record and later
// edits in one do not show in the other.
void Snapshot::copyFrom(const Snapshot& other) {
  *m_record = *other.m_record;
  // Has to go with the bytes: a copy of a record that was never read must not count as read.
  m_loaded = other.m_loaded;
}

// Takes the bytes and their m_loaded mark from the changed snapshot through the same copyFrom as a
// load does.
void Snapshot::overwriteSnapshot(SCR_BasicSnapshot_C* changed) {
  I::Overwrite(*this, changed, {kSrc, __LINE__}, [this](const Snapshot& from) { copyFrom(from); });
}

// The two marks answer different questions: m_isModified whether there is something to store,
// m_loaded whether the bytes may be stored at all.
int Snapshot::applySnapshot() {
  return I::Apply(m_isModified, m_settingAccess, m_loaded, {{kItem, m_record.get()}}, {kSrc, __LINE__});
}

// Copies the bytes as they stand, edits not yet applied included, and with them the file-share
// password. The cast to void* tells the compiler that overwriting the struct bytewise is intended.
void Snapshot::getVoshservicesData(BalanceBusiness::CFG_VoshServices_All_ST& data) const {
  std::memcpy(static_cast<void*>(&data), m_record->bytes, sizeof data);
}

// ---- Setters: every one marks the copy changed ----

void Snapshot::setSwitch(size_t at, bool on) {
  F::PutSwitch(*m_record, at, on);
  m_isModified = true;
}
void Snapshot::setPort(size_t at, unsigned short port) {
  // The cast fixes the type at the two bytes that the port getters read back.
  F::Put(*m_record, at, static_cast<uint16_t>(port));
  m_isModified = true;
}
void Snapshot::setWord(size_t at, int32_t value) {
  // value must stay an int32_t, the width that As reads; the enumerations passed in convert to it
  // implicitly.
  F::Put(*m_record, at, value);
  m_isModified = true;
}
// One byte of width is kept for the terminating zero. With a width of 89, a text of 88 bytes needs
// 89 and is stored, while one of 89 bytes needs 90 and is refused, which leaves both the field and
// m_isModified as they were. An empty text passes the test.
void Snapshot::setText(size_t at, size_t width, const std::string& text, const char* oversize) {
  // The size only: a password's text never reaches the log.
  if (text.size() + 1 > width) {
    // oversize is the format string itself, so it must contain exactly one %d.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, oversize, static_cast<int>(text.size() + 1));
    return;
  }
  // After the test above the text is at most width - 1 bytes long, so this limit cuts nothing.
  F::PutText(*m_record, at, width, text, width - 1);
  m_isModified = true;
}

bool Snapshot::getQZKVELEnable() const { return F::Switch(*m_record, kKvelOn); }
void Snapshot::setQZKVELEnable(bool on) { setSwitch(kKvelOn, on); }
unsigned short Snapshot::getQZKVELPort() const { return F::Get<uint16_t>(*m_record, kKvelPort); }
void Snapshot::setQZKVELPort(unsigned short port) { setPort(kKvelPort, port); }
Snapshot::Interface Snapshot::getQZKVELInterfaceType() const { return As<Interface>(*m_record, kKvelInterface); }
void Snapshot::setQZKVELInterfaceType(Interface type) { setWord(kKvelInterface, type); }
Snapshot::CommandSet Snapshot::getQZKVELCommandSetType() const { return As<CommandSet>(*m_record, kKvelCommandSet); }
void Snapshot::setQZKVELCommandSetType(CommandSet set) { setWord(kKvelCommandSet, set); }
Snapshot::Baudrate Snapshot::getQZKVELBaudrate() const { return As<Baudrate>(*m_record, kKvelBaudrate); }
void Snapshot::setQZKVELBaudrate(Baudrate baudrate) { setWord(kKvelBaudrate, baudrate); }
Snapshot::BitsParity Snapshot::getQZKVELBitsParity() const { return As<BitsParity>(*m_record, kKvelBitsParity); }
void Snapshot::setQZKVELBitsParity(BitsParity bitsParity) { setWord(kKvelBitsParity, bitsParity); }
Snapshot::Dataflow Snapshot::getQZKVELDataflow() const { return As<Dataflow>(*m_record, kKvelDataflow); }
void Snapshot::setQZKVELDataflow(Dataflow dataflow) { setWord(kKvelDataflow, dataflow); }
Snapshot::StopBit Snapshot::getQZKVELStopBit() const { return As<StopBit>(*m_record, kKvelStopBit); }
void Snapshot::setQZKVELStopBit(StopBit stopBit) { setWord(kKvelStopBit, stopBit); }
Snapshot::LineEnd Snapshot::getQZKVELLineEnd() const { return As<LineEnd>(*m_record, kKvelLineEnd); }
void Snapshot::setQZKVELLineEnd(LineEnd lineEnd) { setWord(kKvelLineEnd, lineEnd); }
Snapshot::CharacterSet Snapshot::getQZKVELCharacterSet() const {
  return As<CharacterSet>(*m_record, kKvelCharacterSet);
}
void Snapshot::setQZKVELCharacterSet(CharacterSet characterSet) { setWord(kKvelCharacterSet, characterSet); }

// The switches are fields of their own: turning the credentials off leaves domain, user name and
// password in the record, and they are there again when it is turned on.
bool Snapshot::getFileServerEnable() const { return F::Switch(*m_record, kFileShareOn); }
void Snapshot::setFileServerEnable(bool on) { setSwitch(kFileShareOn, on); }
bool Snapshot::getCredentialsEnable() const { return F::Switch(*m_record, kCredentialsOn); }
void Snapshot::setCredentialsEnable(bool on) { setSwitch(kCredentialsOn, on); }
void Snapshot::getFileServerName(std::string& name) const {
  name = F::Text(*m_record, kServerName, Record::kTextField);
}
void Snapshot::setFileServerName(const std::string& name) {
  setText(kServerName, Record::kTextField, name, "setFileServer is oversize = %d");
}
// Getter and setter must name the same width, here the wider share field; with a smaller one the
// end of a long name would be lost.
void Snapshot::getFileShareName(std::string& name) const { name = F::Text(*m_record, kShareName, Record::kShareField); }
void Snapshot::setFileShareName(const std::string& name) {
  setText(kShareName, Record::kShareField, name, "setFileShare is oversize = %d");
}
void Snapshot::getFileDomainName(std::string& name) const {
  name = F::Text(*m_record, kDomainName, Record::kTextField);
}
void Snapshot::setFileDomainName(const std::string& name) {
  setText(kDomainName, Record::kTextField, name, "setFileDomainName is oversize = %d");
}
void Snapshot::getFileUserName(std::string& name) const { name = F::Text(*m_record, kUserName, Record::kTextField); }
void Snapshot::setFileUserName(const std::string& name) {
  setText(kUserName, Record::kTextField, name, "setFileUserName is oversize = %d");
}
void Snapshot::getFilePassword(std::string& password) const {
  password = F::Text(*m_record, kPassword, Record::kTextField);
}
void Snapshot::setFilePassword(const std::string& password) {
  setText(kPassword, Record::kTextField, password, "setFilePassword is oversize = %d");
}

// Has the same serial parameters as the service above but no command set.
bool Snapshot::getQTVEnable() const { return F::Switch(*m_record, kQtvOn); }
void Snapshot::setQTVEnable(bool on) { setSwitch(kQtvOn, on); }
unsigned short Snapshot::getQTVPort() const { return F::Get<uint16_t>(*m_record, kQtvPort); }
void Snapshot::setQTVPort(unsigned short port) { setPort(kQtvPort, port); }
Snapshot::Interface Snapshot::getQTVInterfaceType() const { return As<Interface>(*m_record, kQtvInterface); }
void Snapshot::setQTVInterfaceType(Interface type) { setWord(kQtvInterface, type); }
Snapshot::Baudrate Snapshot::getQTVBaudrate() const { return As<Baudrate>(*m_record, kQtvBaudrate); }
void Snapshot::setQTVBaudrate(Baudrate baudrate) { setWord(kQtvBaudrate, baudrate); }
Snapshot::BitsParity Snapshot::getQTVBitsParity() const { return As<BitsParity>(*m_record, kQtvBitsParity); }
void Snapshot::setQTVBitsParity(BitsParity bitsParity) { setWord(kQtvBitsParity, bitsParity); }
Snapshot::Dataflow Snapshot::getQTVDataflow() const { return As<Dataflow>(*m_record, kQtvDataflow); }
void Snapshot::setQTVDataflow(Dataflow dataflow) { setWord(kQtvDataflow, dataflow); }
Snapshot::StopBit Snapshot::getQTVStopBit() const { return As<StopBit>(*m_record, kQtvStopBit); }
void Snapshot::setQTVStopBit(StopBit stopBit) { setWord(kQtvStopBit, stopBit); }
Snapshot::LineEnd Snapshot::getQTVLineEnd() const { return As<LineEnd>(*m_record, kQtvLineEnd); }
void Snapshot::setQTVLineEnd(LineEnd lineEnd) { setWord(kQtvLineEnd, lineEnd); }
Snapshot::CharacterSet Snapshot::getQTVCharacterSet() const { return As<CharacterSet>(*m_record, kQtvCharacterSet); }
void Snapshot::setQTVCharacterSet(CharacterSet characterSet) { setWord(kQtvCharacterSet, characterSet); }

// Only a switch, a port and a command set belong to this service; it has no interface or serial
// parameters.
bool Snapshot::getVoshEnable() const { return F::Switch(*m_record, kVoshOn); }
void Snapshot::setVoshEnable(bool on) { setSwitch(kVoshOn, on); }
unsigned short Snapshot::getVoshPort() const { return F::Get<uint16_t>(*m_record, kVoshPort); }
void Snapshot::setVoshPort(unsigned short port) { setPort(kVoshPort, port); }
Snapshot::CommandSet Snapshot::getVoshCommandSetType() const { return As<CommandSet>(*m_record, kVoshCommandSet); }
void Snapshot::setVoshCommandSetType(CommandSet set) { setWord(kVoshCommandSet, set); }

// Uses the same interface enumeration as the services, in a field of its own, so changing one
// leaves the others alone.
bool Snapshot::getDropToCursorEnable() const { return F::Switch(*m_record, kDropOn); }
void Snapshot::setDropToCursorEnable(bool on) { setSwitch(kDropOn, on); }
Snapshot::Interface Snapshot::getDropToCursorInterfaceType() const { return As<Interface>(*m_record, kDropInterface); }
void Snapshot::setDropToCursorInterfaceType(Interface type) { setWord(kDropInterface, type); }

}  // namespace HMI
