// Two-way calls of the module proxy: waiting, the reply values of all seventeen
// procedures, exceptions, time-outs and replies that do not fit.

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <thread>

#include "BindingsSupport.h"
#include "weighing/qz-rpc-client/WeighingVukoInterface.h"

namespace bindings_test {
namespace {

using PlatformCore::weighingvuko::Proxy;
using qz::RequestResult;
using namespace std::chrono_literals;

// Stands where the node would be: takes the proxy's packages and, from a thread of
// its own as the node's worker does, hands each reply the responder makes for a
// request to the proxy's callback of that procedure.
class LoopbackSender : public data::DataSenderI {
 public:
  using Responder = std::function<std::vector<DataPtr>(const data::DataI& request)>;

  explicit LoopbackSender(Proxy& proxy) : m_proxy(proxy) {
    m_thread = std::thread([this] { Deliver(); });
  }
  ~LoopbackSender() override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop = true;
    }
    m_ready.notify_all();
    m_thread.join();
  }

  bool SendData(DataPtr package) override {
    if (!m_accept) return false;
    std::vector<DataPtr> replies;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_requests.push_back(Hx(ArgsOf(*package)));
      if (m_responder) replies = m_responder(*package);
      for (auto& reply : replies) m_queue.push_back(std::move(reply));
    }
    m_ready.notify_all();
    return true;
  }
  // Later replies, delivered as if they had come late.
  void Inject(DataPtr reply) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_queue.push_back(std::move(reply));
    }
    m_ready.notify_all();
  }
  bool WaitDelivered(size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_ready.wait_for(lock, kWait, [&] { return m_delivered >= count; });
  }
  void SetResponder(Responder responder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = std::move(responder);
  }
  void SetAccept(bool accept) { m_accept = accept; }

 private:
  void Deliver() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
      m_ready.wait(lock, [&] { return m_stop || !m_queue.empty(); });
      if (m_stop) return;
      DataPtr reply = std::move(m_queue.front());
      m_queue.pop_front();
      lock.unlock();
      const unsigned char proc = static_cast<const data::RoutablePkgData&>(*reply).GetProcIdx();
      for (const auto& [index, callback] : m_proxy.GetTwoWayResponseCallbacks())
        if (index == proc) callback.get().OnTwoWayResponse(std::move(reply));
      lock.lock();
      ++m_delivered;
      m_ready.notify_all();
    }
  }

  Proxy& m_proxy;
  std::atomic<bool> m_accept{true};
  std::mutex m_mutex;
  std::condition_variable m_ready;
  std::deque<DataPtr> m_queue;
  std::vector<std::string> m_requests;
  Responder m_responder;
  size_t m_delivered = 0;
  bool m_stop = false;
  std::thread m_thread;
};

std::vector<DataPtr> One(DataPtr reply) {
  std::vector<DataPtr> replies;
  replies.push_back(std::move(reply));
  return replies;
}

class TwoWay : public testing::Test {
 protected:
  TwoWay() { proxy.SetDataSender(sender); }
  // Every request answered with these argument bytes.
  void AnswerWith(const Bytes& args) {
    sender.SetResponder([args](const data::DataI& request) { return One(Reply(request, args)); });
  }
  void Silent() {
    sender.SetResponder([](const data::DataI&) { return std::vector<DataPtr>{}; });
  }

  Proxy proxy{1};
  LoopbackSender sender{proxy};
};

std::string Str(const RequestResult& result) {
  return std::to_string(result.GetType()) + "/" + std::to_string(result.GetId());
}

struct ReplyRow {
  const char* name;
  std::string reply;
  std::function<std::string(Proxy&, RequestResult&)> call;  // the reply value as text
  std::string value;
};

template <typename T>
std::string Text(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::vector<ReplyRow> ReplyRows() {
  auto operate = [](RequestResult (Proxy::*method)(PlatformCore::OperateResult&)) {
    return [method](Proxy& p, RequestResult& r) {
      PlatformCore::OperateResult value{};
      r = (p.*method)(value);
      return std::to_string(value);
    };
  };
  return {
      {"StartTare", "060200", operate(&Proxy::StartTare), "2"},
      {"StartZero", "060100", operate(&Proxy::StartZero), "1"},
      {"StartInitZero", "060300", operate(&Proxy::StartInitZero), "3"},
      {"StartInternalAdjustment", "060400",
       [](Proxy& p, RequestResult& r) {
         PlatformCore::OperateResult value{};
         r = p.StartInternalAdjustment({1.0, 2.0, static_cast<PlatformCore::intAdjustProcess>(1)}, value);
         return std::to_string(value);
       },
       "4"},
      {"GetTotalOperatingHours", "0d78563412",
       [](Proxy& p, RequestResult& r) {
         unsigned int value = 0;
         r = p.GetTotalOperatingHours(value);
         return std::to_string(value);
       },
       std::to_string(0x12345678u)},
      {"GetTotalLoadweighed", "050000000000002940",
       [](Proxy& p, RequestResult& r) {
         double value = 0;
         r = p.GetTotalLoadweighed(value);
         return Text(value);
       },
       "12.5"},
      {"GetLoadCellSWVersion", "030500312e322e33",
       [](Proxy& p, RequestResult& r) {
         std::string value;
         r = p.GetLoadCellSWVersion(value);
         return value;
       },
       "1.2.3"},
      {"GetLoadCellSWVersion empty", "030000",
       [](Proxy& p, RequestResult& r) {
         std::string value = "old";
         r = p.GetLoadCellSWVersion(value);
         return "[" + value + "]";
       },
       "[]"},
      {"GetLevelingSWVersion", "0907",
       [](Proxy& p, RequestResult& r) {
         unsigned char value = 0;
         r = p.GetLevelingSWVersion(value);
         return std::to_string(value);
       },
       "7"},
      {"SetXA0006Value", "ffff",
       [](Proxy& p, RequestResult& r) {
         r = p.SetXA0006Value({true, true, false, false});
         return std::string("-");
       },
       "-"},
      {"GetLevelingProductionInfo", "0302006162 03010063",
       [](Proxy& p, RequestResult& r) {
         std::tuple<std::string, std::string> value;
         r = p.GetLevelingProductionInfo(1, value);
         return std::get<0>(value) + "," + std::get<1>(value);
       },
       "ab,c"},
      {"GetCurrentWeightData", "8950" + std::string(2, 'a') + std::string(156, '0') + std::string(2, 'b') + "094e",
       [](Proxy& p, RequestResult& r) {
         std::tuple<std::array<unsigned char, 80>, unsigned char> value;
         r = p.GetCurrentWeightData(value);
         return std::to_string(std::get<0>(value)[0]) + " " + std::to_string(std::get<0>(value)[79]) + " " +
                std::to_string(std::get<1>(value));
       },
       "170 187 78"},
      {"GetCurrentWeightData empty array", "c9094e",
       [](Proxy& p, RequestResult& r) {
         std::tuple<std::array<unsigned char, 80>, unsigned char> value;
         std::get<0>(value).fill(1);
         r = p.GetCurrentWeightData(value);
         int sum = 0;
         for (unsigned char b : std::get<0>(value)) sum += b;
         return std::to_string(sum) + " " + std::to_string(std::get<1>(value));
       },
       "0 78"},
      {"GetSignalProcessingInputValues", "0903 8503 000000000000f03f 0000000000000040 0000000000000440",
       [](Proxy& p, RequestResult& r) {
         std::tuple<unsigned char, std::array<double, 8>> value;
         std::get<1>(value).fill(9);
         r = p.GetSignalProcessingInputValues(5, value);
         std::string text = std::to_string(std::get<0>(value));
         for (double v : std::get<1>(value)) text += " " + Text(v);
         return text;
       },
       "3 1 2 2.5 0 0 0 0 0"},
      {"GetCommandValue", "0b3412",
       [](Proxy& p, RequestResult& r) {
         unsigned short value = 0;
         r = p.GetCommandValue(1, value);
         return std::to_string(value);
       },
       std::to_string(0x1234)},
      {"ClearTareAndWaitReply", "0701",
       [](Proxy& p, RequestResult& r) {
         bool value = false;
         r = p.ClearTareAndWaitReply(value);
         return std::to_string(value);
       },
       "1"},
      {"GetSolvaneParamValue", "0d05000000",
       [](Proxy& p, RequestResult& r) {
         unsigned int value = 0;
         r = p.GetSolvaneParamValue(11018, value);
         return std::to_string(value);
       },
       "5"},
      {"GetSolvaneParamFloatValue", "050000000000000440",
       [](Proxy& p, RequestResult& r) {
         double value = 0;
         r = p.GetSolvaneParamFloatValue(11019, value);
         return Text(value);
       },
       "2.5"},
      {"WaitTareSetReply", "0700",
       [](Proxy& p, RequestResult& r) {
         bool value = true;
         r = p.WaitTareSetReply(value);
         return std::to_string(value);
       },
       "0"},
  };
}

TEST_F(TwoWay, EveryProcedureReturnsTheDecodedReplyValue) {
  for (const ReplyRow& row : ReplyRows()) {
    SCOPED_TRACE(row.name);
    AnswerWith(FromHex(row.reply));
    RequestResult result(RequestResult::kFailure, 99);
    EXPECT_EQ(row.call(proxy, result), row.value);
    EXPECT_EQ(Str(result), "0/0");
  }
}

TEST_F(TwoWay, TheModulesExceptionGivesTypeTwoWithItsIdAndLeavesTheReplyAlone) {
  sender.SetResponder([](const data::DataI& request) { return One(ExceptionReply(request, 5)); });
  auto value = static_cast<PlatformCore::OperateResult>(42);
  const RequestResult result = proxy.StartTare(value);
  EXPECT_EQ(Str(result), "2/5");
  EXPECT_EQ(std::string(result.what()), "QZ-RPC exception: 5");
  EXPECT_EQ(value, 42);
  EXPECT_EQ(proxy.GetPendingCount(2), 0u);
}

TEST_F(TwoWay, APackageThatIsNotSentFailsAtOnce) {
  sender.SetAccept(false);
  unsigned short value = 7;
  EXPECT_EQ(Str(proxy.GetCommandValue(1, value)), "1/0");
  EXPECT_EQ(value, 7);
}

TEST_F(TwoWay, SilenceEndsInTheTimeOutAndLeavesAtMostSixteenPromises) {
  Silent();
  proxy.SetResponseTimeout(20ms);
  for (int i = 0; i < 17; ++i) {
    bool value = true;
    EXPECT_EQ(Str(proxy.ClearTareAndWaitReply(value)), "2/1");
    EXPECT_TRUE(value);
    EXPECT_EQ(proxy.GetPendingCount(44), static_cast<size_t>(std::min(i + 1, 16)));
  }
}

TEST_F(TwoWay, ALateReplyIsTakenSilentlyAndAnUnknownNumberIsLoggedInThreeLines) {
  std::vector<DataPtr> requests;
  std::mutex mutex;
  sender.SetResponder([&](const data::DataI& request) {
    std::lock_guard<std::mutex> lock(mutex);
    requests.push_back(Reply(request, FromHex("0701")));  // kept for later
    return std::vector<DataPtr>{};
  });
  proxy.SetResponseTimeout(20ms);
  bool value = false;
  ASSERT_EQ(Str(proxy.WaitTareSetReply(value)), "2/1");
  Console console;
  sender.Inject(std::move(requests.at(0)));
  ASSERT_TRUE(sender.WaitDelivered(1));
  EXPECT_EQ(proxy.GetPendingCount(49), 0u);
  EXPECT_TRUE(LogTexts(console.Take(), "WARN").empty());

  Console again;
  auto stray = qzrpc_test::MakeProc(data::DataI::kResponse, 3, 1, 0x110, 49, FromHex("0701"), 11);
  sender.Inject(std::move(stray));
  ASSERT_TRUE(sender.WaitDelivered(2));
  EXPECT_EQ(LogTexts(again.Take(), "WARN"), (std::vector<std::string>{"WaitTareSetReplyCallback::OnTwoWayResponse(): ",
                                                                      "No request found for sequence number ", "11"}));
}

TEST_F(TwoWay, ALateReplyForAReusedNumberAnswersTheNewerCall) {
  std::vector<DataPtr> kept;
  std::mutex mutex;
  sender.SetResponder([&](const data::DataI& request) {
    std::lock_guard<std::mutex> lock(mutex);
    kept.push_back(Reply(request, FromHex(kept.size() == 0 ? "0b0100" : "0b0200")));
    return std::vector<DataPtr>{};
  });
  proxy.SetResponseTimeout(20ms);
  unsigned short value = 0;
  ASSERT_EQ(Str(proxy.GetCommandValue(1, value)), "2/1");  // number 0, left behind
  for (int i = 1; i < 16; ++i) ASSERT_EQ(Str(proxy.GetCommandValue(1, value)), "2/1");
  // The seventeenth call has number 0 again; the first call's late answer is taken as its own.
  proxy.SetResponseTimeout(kWait);
  sender.SetResponder([&](const data::DataI&) {
    std::lock_guard<std::mutex> lock(mutex);
    return One(std::move(kept.at(0)));
  });
  EXPECT_EQ(Str(proxy.GetCommandValue(1, value)), "0/0");
  EXPECT_EQ(value, 1);
}

TEST_F(TwoWay, AReplyTooShortForItsValueFailsTheCallAtOnceAndTheNextCallSucceeds) {
  AnswerWith(FromHex("0602"));  // tag and one of the two value bytes
  auto value = static_cast<PlatformCore::OperateResult>(9);
  Console console;
  EXPECT_EQ(Str(proxy.StartTare(value)), "1/0");  // not the time-out's 2/1
  EXPECT_EQ(value, 9);
  const auto warnings = LogTexts(console.Take(), "WARN");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("QZ-RPC OutOfBoundsException : Deserialization out of bounds @ 0x1 ", 0), 0u)
      << warnings[0];
  EXPECT_EQ(proxy.GetPendingCount(2), 0u);
  AnswerWith(FromHex("060300"));
  EXPECT_EQ(Str(proxy.StartTare(value)), "0/0");
  EXPECT_EQ(value, 3);
}

TEST_F(TwoWay, ACallWaitingForOneProcedureDoesNotHoldUpAnother) {
  sender.SetResponder([](const data::DataI& request) {
    const auto proc = static_cast<const data::RoutablePkgData&>(request).GetProcIdx();
    return proc == 44 ? std::vector<DataPtr>{} : One(Reply(request, FromHex("0b0900")));
  });
  std::promise<std::string> slow;
  std::thread waiting([&] {
    bool value = false;
    slow.set_value(Str(proxy.ClearTareAndWaitReply(value)));
  });
  auto slowResult = slow.get_future();
  // While the first caller waits for its answer, another procedure is answered.
  unsigned short value = 0;
  EXPECT_EQ(Str(proxy.GetCommandValue(1, value)), "0/0");
  EXPECT_EQ(value, 9);
  EXPECT_EQ(slowResult.wait_for(0ms), std::future_status::timeout);
  waiting.join();
  EXPECT_EQ(slowResult.get(), "2/1");
}

}  // namespace
}  // namespace bindings_test
