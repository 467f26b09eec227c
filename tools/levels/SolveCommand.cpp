/*
 * Reads one level, takes only its obstacles and has LevelPuzzle place the pieces anew, so the
 * solution may differ from the placement in the file. Problems with the catalogue, the file or the
 * obstacles are printed to the error stream and end the run with status 1. The normal output gets
 * the drawing, the list of pieces and the count only once a way is found.
 */
#include "SolveCommand.h"

#include "BoardPicture.h"
#include "Rules/LevelCheck.h"
#include "LevelFolder.h"
#include "Rules/LevelPuzzle.h"
#include "Rules/LevelRules.h"
#include "TextFile.h"

namespace levels {
namespace {

void Print(std::ostream& err, const rules::ProblemList& problems) {
  for (const std::string& line : problems.Lines()) err << line << "\n";
}

}  // namespace

int SolveCommand::Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  // A bare file name has an empty parent path, so the folder's own catalogue is then looked for
  // under Data in the current directory.
  const FolderCatalogue catalogue = LevelFolder::ReadCatalogue(file.parent_path());
  Print(err, catalogue.problems);
  if (!catalogue.problems.Empty()) return 1;

  rules::ProblemList problems(file.filename().string());
  const engine::TextRef text = TextFile::Read(file);
  const rules::LevelFile level = rules::LevelFile::Read(text, catalogue.catalogue, rules::kBoardSize, problems);
  // The pieces are placed anew: past what the reader refuses, only the obstacles are checked.
  if (problems.Empty()) rules::LevelCheck(catalogue.catalogue).CheckObstacles(level, problems);
  Print(err, problems);
  if (!problems.Empty()) return 1;

  const std::vector<rules::LevelBlock> obstacles = level.Obstacles();
  const rules::LevelPuzzle puzzle = rules::LevelPuzzle::ForObstacles(catalogue.catalogue, obstacles);
  const std::optional<std::vector<rules::LevelBlock>> way = puzzle.FindWay();
  if (!way) {
    err << problems.File() << ": the pieces cannot fill the free area\n";
    return 1;
  }
  for (const std::string& row : BoardPicture::Draw(rules::LevelPuzzle::Board(), obstacles, *way)) out << row << "\n";
  // Uses the same index as Draw, so the line starting with B describes the piece drawn as B.
  for (size_t i = 0; i < way->size(); ++i) {
    const rules::LevelBlock& piece = (*way)[i];
    out << BoardPicture::PieceLetter(i) << " " << catalogue.catalogue.Kind(piece.kind).typeName << ", "
        << piece.Describe() << "\n";
  }
  out << "ways: " << puzzle.CountWays() << "\n";
  return 0;
}

}  // namespace levels
