#pragma once
// One reply line of blank-separated fields that a service tool reads by position.
// Composed whole; a line that would pass the 255 characters of a reply has its
// quoted texts shortened, the last one first, so that every field keeps its place
// and its closing quote and no number is ever cut.

#include <string>
#include <vector>

namespace BalanceBusiness {

class CHT_HistoryLine_C {
 public:
  static constexpr size_t kMaxLine = 255;

  struct Field {
    std::string text;  // without the quotes
    bool quoted{false};
  };

  // head: the command word and its status letter, "XM0062 B".
  explicit CHT_HistoryLine_C(std::string head) : m_head(std::move(head)) {}

  void Add(std::string text) { m_fields.push_back({std::move(text), false}); }
  void Add(long long value) { Add(std::to_string(value)); }
  void Quoted(std::string text) { m_fields.push_back({std::move(text), true}); }

  // The head, then a blank before every field. kept, when given, receives the bytes
  // of each field's text that the line carries.
  [[nodiscard]] std::string Compose(std::vector<size_t>* kept = nullptr) const;
  [[nodiscard]] const std::vector<Field>& Fields() const { return m_fields; }
  [[nodiscard]] const std::string& Head() const { return m_head; }

 private:
  std::string m_head;
  std::vector<Field> m_fields;
};

}  // namespace BalanceBusiness
