/*
 * Captures the console through a pipe, builds weight records and reply packages, and plays the
 * module's end of the link. A request reaching the fake module's node goes to the Entry of its
 * procedure index, which logs it and runs the handler set by the test. Console text and the
 * handler table are shared between threads, each under its own mutex.
 */
#include "BindingsSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace bindings_test {

std::uint32_t ModuleCrc32(const unsigned char* data, size_t length) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < length; ++i) {
    crc ^= data[i];
    // Subtracting the low bit from 0 gives a mask of all ones or zero, so the polynomial is
    // applied just when a 1 is shifted out.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc;
}

ConsoleWatch::ConsoleWatch() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  // Text buffered before the switch belongs to the real console, so it is flushed while descriptor
  // 1 still points there.
  std::fflush(stdout);
  m_saved = ::dup(1);
  ::dup2(fds[1], 1);
  ::close(fds[1]);
  m_read = fds[0];
  m_reader = std::thread([this] { Read(); });
}

ConsoleWatch::~ConsoleWatch() {
  std::fflush(stdout);
  ::dup2(m_saved, 1);  // the pipe's last writer goes: the reader sees its end
  ::close(m_saved);
  m_reader.join();
  ::close(m_read);
  std::fwrite(m_text.data(), 1, m_text.size(), stdout);
  std::fflush(stdout);
}

void ConsoleWatch::Read() {
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(m_read, chunk, sizeof chunk);
    if (n <= 0) return;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_text.append(chunk, static_cast<size_t>(n));
    }
    m_changed.notify_all();
  }
}

bool ConsoleWatch::WaitFor(const std::string& level, const std::string& text, std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(m_mutex);
  // The whole text is parsed again on each wake-up, so a line split over two reads is found once
  // its rest arrives, and one collected earlier is found at once.
  return m_changed.wait_for(lock, timeout, [&] {
    const auto texts = LogTexts(m_text, level);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  });
}

std::string ConsoleWatch::Text() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_text;
}

namespace {

template <typename T>
void Put(std::array<unsigned char, 80>& out, size_t offset, T value) {
  std::memcpy(out.data() + offset, &value, sizeof value);
}

}  // namespace

// Fields go to fixed, partly unaligned offsets in host byte order, which is why Put copies bytes;
// bytes 78 and 79 stay zero.
std::array<unsigned char, 80> ModuleRecord::Bytes80(std::optional<std::uint32_t> crc) const {
  std::array<unsigned char, 80> out{};
  Put(out, 0, raw);
  Put(out, 8, temperature);
  Put(out, 16, gross);
  Put(out, 24, grossRange);
  Put(out, 26, grossRangeAlt);
  Put(out, 28, net);
  Put(out, 36, netRange);
  Put(out, 38, netRangeAlt);
  Put(out, 40, tare);
  Put(out, 48, tareRange);
  Put(out, 50, tareRangeAlt);
  Put(out, 52, tareMode);
  Put(out, 53, stability);
  Put(out, 61, stable);
  Put(out, 65, status);
  Put(out, 66, statusAlt);
  std::memcpy(out.data() + 67, leveling, 7);
  // The CRC is computed before it is stored, so its own bytes, 74 to 77, enter the sum as zeros. A
  // given crc replaces it, which allows a record whose seal does not match.
  Put(out, 74, crc ? *crc : ModuleCrc32(out.data(), 78));
  return out;
}

// Sequence number, interface and procedure index are copied from the request so that the reply can
// be matched to it. The cast is unchecked: request must be a RoutablePkgData.
DataPtr Reply(const data::DataI& request, const Bytes& args) {
  const auto& in = static_cast<const data::RoutablePkgData&>(request);
  auto reply = data::DataFactory().CreateDataFromTypeBytes(data::DataI::kRoutablePkgProc, data::DataI::kResponse,
                                                           Bytes(11 + args.size()));
  auto& out = static_cast<data::RoutablePkgProcData&>(*reply);
  EXPECT_TRUE(out.SetSeqNum(in.GetSeqNum()) && out.SetIntfId(in.GetIntfId()) && out.SetProcIdx(in.GetProcIdx()) &&
              out.SetProcArgs(args));
  return reply;
}

DataPtr ExceptionReply(const data::DataI& request, unsigned short id) {
  const auto& in = static_cast<const data::RoutablePkgData&>(request);
  auto reply = std::make_unique<data::RoutablePkgExcpData>(Bytes(13));
  EXPECT_TRUE(reply->SetMsgType(data::DataI::kException) && reply->SetSeqNum(in.GetSeqNum()) &&
              reply->SetIntfId(in.GetIntfId()) && reply->SetProcIdx(in.GetProcIdx()) && reply->SetExcpId(id));
  return reply;
}

// Serves interface 0x110 with one handler per procedure index.
class FakeModule::ModuleStub : public qz::StubI {
 public:
  explicit ModuleStub(EventLog& log) : m_log(log) {
    for (unsigned char i = 0; i < 52; ++i) m_handlers.emplace_back(*this, i);
  }
  unsigned short GetIntfId() const override { return 0x110; }
  RequestHandlers GetRequestHandlers() const override {
    RequestHandlers list;
    for (auto& handler : m_handlers) list.emplace_back(handler.index, const_cast<Entry&>(handler));
    return list;
  }
  void Set(unsigned char index, Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_table[index] = std::move(handler);
  }

 private:
  struct Entry : qz::RequestHandlerI {
    Entry(ModuleStub& stub, unsigned char i) : owner(stub), index(i) {}
    std::optional<DataPtr> HandleRequest(DataPtr request) override {
      owner.m_log.Add("proc " + std::to_string(index) + " " + Hx(ArgsOf(*request)));
      // The handler is copied under the lock and called without it, so it can call SetHandler
      // itself without deadlock. With none set, the request is logged but gets nullopt.
      Handler handler;
      {
        std::lock_guard<std::mutex> lock(owner.m_mutex);
        const auto found = owner.m_table.find(index);
        if (found != owner.m_table.end()) handler = found->second;
      }
      if (!handler) return std::nullopt;
      return handler(*request);
    }
    ModuleStub& owner;
    unsigned char index;
  };

  EventLog& m_log;
  std::mutex m_mutex;
  std::map<unsigned char, Handler> m_table;
  // A list, since GetRequestHandlers hands out references to the entries and a list never moves
  // them.
  std::list<Entry> m_handlers;
};

FakeModule::FakeModule() : m_stub(std::make_unique<ModuleStub>(log)) {
  auto [terminalEnd, moduleEnd] = qzrpc_test::MakePortPair();
  m_terminalPort = terminalEnd.get();
  m_modulePort = moduleEnd.get();
  m_terminalEnd = std::move(terminalEnd);
  m_node = std::make_unique<qz::ServerNode>(std::byte{1}, *this);
  m_node->SetLivenessTimeout(600000);  // the terminal's heartbeat comes every 30 s
  m_node->SetPort(std::move(moduleEnd));
  m_node->AddStub(*m_stub);
  m_node->AddProxy(m_nodeProxy);
  EXPECT_TRUE(m_node->Start());
}

// The node goes first because it uses the stub, the proxy and this observer.
FakeModule::~FakeModule() { m_node.reset(); }

std::unique_ptr<qzrpc_test::MemoryPort> FakeModule::TakeTerminalPort() { return std::move(m_terminalEnd); }

void FakeModule::SetHandler(unsigned char procIdx, Handler handler) { m_stub->Set(procIdx, std::move(handler)); }

// Goes straight into the terminal's port, past m_node, so the port handed out by TakeTerminalPort
// must still exist.
void FakeModule::Callback(unsigned char procIdx, const Bytes& args) {
  m_terminalPort->Inject(*qzrpc_test::MakeProc(data::DataI::kOneWay, 3, 1, 0x120, procIdx, args));
}

}  // namespace bindings_test
