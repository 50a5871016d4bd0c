#pragma once

#include "BusProxy.h"
#include "timedate1-proxy.h"
#include "timesync1-proxy.h"
#include "zent-network-time-proxy.h"

namespace qz::zent::network_time {

class TimeServiceProxy final : public BusProxy<com::qz::zent::network_time_proxy> {
 public:
  TimeServiceProxy() : BusProxy("com.qz.zent.network_time", "/com/qz/zent/network_time") {}
  ~TimeServiceProxy() override = default;
};

class TimeDateProxy final : public BusProxy<org::freedesktop::timedate1_proxy> {
 public:
  TimeDateProxy() : BusProxy("org.freedesktop.timedate1", "/org/freedesktop/timedate1") {}
  ~TimeDateProxy() override = default;
};

class TimeSyncProxy final : public BusProxy<org::freedesktop::timesync1::Manager_proxy> {
 public:
  TimeSyncProxy() : BusProxy("org.freedesktop.timesync1", "/org/freedesktop/timesync1") {}
  ~TimeSyncProxy() override = default;
};

}  // namespace qz::zent::network_time
