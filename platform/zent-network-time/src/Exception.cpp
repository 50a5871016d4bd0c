/*
 * Builds the whole text of an exception once, in its constructor: each derived class passes its
 * tagged text to the base, which stores it for what().
 */
#include "zent-network-time/Exception.h"

#include <utility>

namespace qz::zent::network_time {
namespace {
// A free function, as it runs before the base is constructed. "OperationFailedException" and "x"
// give "[qz.zent.network-time.OperationFailedException] x".
std::string tagged(const char* type, const std::string& text) {
  return std::string("[qz.zent.network-time.") + type + "] " + text;
}
}  // namespace

Exception::Exception(std::string text) : m_text(std::move(text)) {}
Exception::~Exception() = default;
// The pointer refers to m_text and is valid only while the exception exists.
const char* Exception::what() const noexcept { return m_text.c_str(); }

InvalidArgument::InvalidArgument(const std::string& name, const std::string& value)
    : Exception(tagged("InvalidArgument", name + " value: " + value)) {}
InvalidArgument::~InvalidArgument() = default;

OperationFailedException::OperationFailedException(const std::string& text)
    : Exception(tagged("OperationFailedException", text)) {}
OperationFailedException::~OperationFailedException() = default;

ServiceCommunicationFailedException::ServiceCommunicationFailedException(const std::string& text)
    : Exception(tagged("ServiceCommunicationFailedException", text)) {}
ServiceCommunicationFailedException::~ServiceCommunicationFailedException() = default;

}  // namespace qz::zent::network_time
