#include "balance/usercommands/CHT_HistoryLine.h"

namespace BalanceBusiness {
namespace {

// The length of text cut to at most limit bytes, not inside a UTF-8 sequence.
size_t CutLength(const std::string& text, size_t limit) {
  if (limit >= text.size()) return text.size();
  size_t length = limit;
  while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  return length;
}

}  // namespace

std::string CHT_HistoryLine_C::Compose(std::vector<size_t>* kept) const {
  size_t total = m_head.size();
  for (const auto& field : m_fields) total += 1 + field.text.size() + (field.quoted ? 2 : 0);
  std::vector<size_t> lengths;
  lengths.reserve(m_fields.size());
  for (const auto& field : m_fields) lengths.push_back(field.text.size());
  for (size_t i = m_fields.size(); i-- > 0 && total > kMaxLine;) {
    if (!m_fields[i].quoted) continue;
    const size_t excess = total - kMaxLine;
    const size_t keep = CutLength(m_fields[i].text, lengths[i] > excess ? lengths[i] - excess : 0);
    total -= lengths[i] - keep;
    lengths[i] = keep;
  }
  std::string line;
  line.reserve(total);
  line += m_head;
  for (size_t i = 0; i < m_fields.size(); ++i) {
    line += ' ';
    if (m_fields[i].quoted) line += '"';
    line.append(m_fields[i].text, 0, lengths[i]);
    if (m_fields[i].quoted) line += '"';
  }
  if (kept != nullptr) *kept = std::move(lengths);
  return line;
}

}  // namespace BalanceBusiness
