#pragma once
// Present in every node: keeps the node's proxies and stubs, hands each incoming
// request to the handler of its interface and procedure and sends the handler's
// reply back, and hands each incoming reply or exception to the callback of its
// peer node, interface and procedure. Proxies, stubs and their handlers and
// callbacks are referenced, never owned.
//
// Threads: packages come on the node's dispatching thread (a client node's worker,
// a server node's port receive thread); handlers and callbacks run there with the
// lock held. Adding and removing may come from any thread. An exception of a handler
// or callback leaves OnDataReceive, the lock released: the thread that delivered the
// package logs and drops it (the ports of a server node, a client node's worker).

#include <memory>

#include "qzrpc/Proxy.h"
#include "qzrpc/Stub.h"
#include "qzrpc/common/Mutex.h"
#include "qzrpc/data/DataObserver.h"
#include "qzrpc/data/DataSender.h"

namespace ovet::lib::qzrpc {

class Dispatcher : public data::DataObserverI {
 public:
  Dispatcher();
  // Forgets every reference without touching the objects: their owners may have
  // destroyed them already.
  ~Dispatcher() override;
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;

  // The dispatcher starts with a recursive mutex of its own; the node sets another.
  void SetMutex(std::unique_ptr<common::MutexI> mutex);
  // Set while the node is built, before any traffic: where replies go, also given to
  // every proxy.
  void SetDataSender(data::DataSenderI& sender);

  // Replaces an earlier proxy of the same peer node and interface.
  void AddProxy(ProxyI& proxy);
  void RemoveProxy(const ProxyI& proxy);
  // Replaces an earlier stub of the same interface.
  void AddStub(const StubI& stub);
  void RemoveStub(const StubI& stub);

  void OnDataReceive(std::unique_ptr<data::DataI> data) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc
