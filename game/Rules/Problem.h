// What is wrong with a file, and where: "12.csv: line 5: ...". Each problem names its fault, so
// the game can tell a file it must refuse from one it reads past, and the designer's messages
// can say what was found.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rules {

enum class Fault {
  // The file would break the board: the game refuses it.
  Missing,       // no such file
  MissingCells,  // a row with fewer cells than the table has columns
  NotANumber,    // a cell that is no whole number of 32 bits
  UnknownKind,   // a kind the catalogue does not have
  NoArea,        // a block narrower or lower than one slot
  OffBoard,      // a block reaching outside the board
  Overlap,       // a block on slots an earlier one covers
  // The game reads past these.
  Header,      // the header row is not the table's
  ExtraCells,  // cells after the last column, which the game ignores
  NeverRead,   // rows after the empty first cell that ends the table
  // The checker's findings: the file can be played, but it is not a level of the game's form.
  BlockCount,    // not three obstacles and eight pieces
  ObstacleKind,  // a block that is no obstacle where an obstacle belongs
  PieceKind,     // a block that is no piece where a piece belongs
  PieceSize,     // a piece at neither its catalogue size nor turned
  PieceTwice,    // a piece used twice
  NotCovered,    // slots no block covers
  Tutorial,      // level 1 without the tutorial's piece last
  SameLayout,    // the obstacles of another level, up to a turn or mirror
  Catalogue,     // the catalogue lacks the kinds or sizes levels need
};

// Whether the game refuses a file with this fault.
constexpr bool Refuses(Fault fault) { return fault <= Fault::Overlap; }

struct Problem {
  int line = 0;  // 1-based line of the file; 0 when the problem is the file's as a whole
  Fault fault = Fault::Missing;
  std::string message;
};

// The problems found in one file, in the order found.
class ProblemList {
 public:
  explicit ProblemList(std::string file) : file_(std::move(file)) {}

  void Add(int line, Fault fault, std::string message) { items_.push_back({line, fault, std::move(message)}); }
  void AddForFile(Fault fault, std::string message) { Add(0, fault, std::move(message)); }

  const std::string& File() const { return file_; }
  bool Empty() const { return items_.empty(); }
  const std::vector<Problem>& Items() const { return items_; }
  // Whether a problem makes the game refuse the file.
  bool Refused() const;
  // "12.csv: line 5: message", one per problem.
  std::vector<std::string> Lines() const;

 private:
  std::string file_;
  std::vector<Problem> items_;
};

}  // namespace rules
