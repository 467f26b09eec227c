// inlay-levels: checks, solves and generates the game's level files.
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "engine/Context.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
  engine::Context context;
  const engine::ContextScope scope(context);
  // The tool names every problem itself, with file and line; the game's reader adds nothing.
  engine::Log::SetConsole(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return levels::CommandLine::Run(args, std::cout, std::cerr);
}
