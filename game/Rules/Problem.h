// What is wrong with a file, and where: "12.csv: line 5: ...".
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rules {

struct Problem {
  int line = 0;  // 1-based line of the file; 0 when the problem is the file's as a whole
  std::string message;
};

// The problems found in one file, printed as "12.csv: line 5: message".
class ProblemList {
 public:
  explicit ProblemList(std::string file) : file_(std::move(file)) {}

  void Add(int line, std::string message) { items_.push_back({line, std::move(message)}); }
  void AddForFile(std::string message) { Add(0, std::move(message)); }

  const std::string& File() const { return file_; }
  bool Empty() const { return items_.empty(); }
  std::vector<std::string> Lines() const;

 private:
  std::string file_;
  std::vector<Problem> items_;
};

}  // namespace rules
