/*
 * Feeds argument lists to the command-line parser and checks which of its two results comes back:
 * the options for a run, or an exit with a code and a text. Help and version exit with 0, bad
 * arguments with 2 and a message that starts with the program's name. The parser is also given the
 * game's own flags, so these are accepted and listed in the help beside the engine's options.
 */
#include <gtest/gtest.h>

#include "engine/sdl/CommandLine.h"
#include "support/TestApp.h"

namespace {

using engine::sdl::CommandLineExit;
using engine::sdl::ParseCommandLine;
using engine::sdl::RunOptions;

const std::vector<engine::sdl::GameFlag> kGameFlags = {{"--designer", "show the designer's tools"}};

std::variant<RunOptions, CommandLineExit> Parse(std::vector<std::string> args) { return ParseCommandLine(args, kGameFlags, testsupport::TestApp()); }

TEST(CommandLine, ReadsEveryOption) {
  // The second screenshot has a colon in its file name: only the first colon separates, so
  // 12:dir/b:c.png means frame 12 and the file dir/b:c.png.
  const auto parsed = Parse({"--headless", "--frames", "12", "--size", "800x600", "--software", "--record", "r.txt",
                             "--replay", "p.txt", "--screenshot", "3:a.png", "--screenshot", "12:dir/b:c.png",
                             "--dump-state", "s.json", "--data-dir", "/tmp/d", "--designer"});
  ASSERT_TRUE(std::holds_alternative<RunOptions>(parsed));
  const RunOptions& o = std::get<RunOptions>(parsed);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 12);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_TRUE(o.sizeGiven);
  EXPECT_TRUE(o.software);
  EXPECT_EQ(o.record, "r.txt");
  EXPECT_EQ(o.replay, "p.txt");
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[0].frame, 3);
  EXPECT_EQ(o.screenshots[1].file, "dir/b:c.png");
  EXPECT_EQ(o.dumpState, "s.json");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_TRUE(o.gameFlags.contains("--designer"));
}

TEST(CommandLine, DefaultsToAWindowAtFullHdReference) {
  // std::get throws if the parser returned an exit instead, which fails the test.
  const RunOptions o = std::get<RunOptions>(Parse({}));
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.frames);
  EXPECT_EQ(o.width, 1920);
  EXPECT_EQ(o.height, 1080);
  // Tells the default size apart from the same size given by the user.
  EXPECT_FALSE(o.sizeGiven);
  EXPECT_TRUE(o.gameFlags.empty());
}

TEST(CommandLine, HelpAndVersionEndTheRunSuccessfully) {
  const auto version = std::get<CommandLineExit>(Parse({"--version"}));
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.text, "engine-test 9.8.7\n");
  const auto help = std::get<CommandLineExit>(Parse({"--headless", "--help"}));
  EXPECT_EQ(help.code, 0);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(help.text.rfind("Usage: engine-test [options]\n", 0), 0u);
  EXPECT_NE(help.text.find("--screenshot N:FILE"), std::string::npos);
  EXPECT_NE(help.text.find("--designer"), std::string::npos);
}

TEST(CommandLine, BadArgumentsAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The sizes cover a missing height, a zero width and a width that is too large; the screenshots
  // lack the separator, the file and a numeric frame.
  const std::vector<Case> cases = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames needs a whole number from 1"},
      {{"--frames", "ten"}, "not \"ten\""},
      {{"--size", "1920"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "0x10"}, "--size needs"},
      {{"--size", "99999x10"}, "--size needs"},
      {{"--screenshot", "3"}, "--screenshot needs FRAME:FILE"},
      {{"--screenshot", "3:"}, "--screenshot needs FRAME:FILE"},
      {{"--screenshot", "x:a.png"}, "--screenshot's frame"},
      {{"--replay", ""}, "--replay needs a value"},
      {{"--fullscreen"}, "unknown option --fullscreen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const auto parsed = Parse(c.args);
    ASSERT_TRUE(std::holds_alternative<CommandLineExit>(parsed));
    const CommandLineExit& exit = std::get<CommandLineExit>(parsed);
    EXPECT_EQ(exit.code, 2);
    // The table holds only a part of each message, so the rest of the wording may change freely.
    EXPECT_NE(exit.text.find(c.message), std::string::npos) << exit.text;
    EXPECT_EQ(exit.text.rfind("engine-test: ", 0), 0u) << exit.text;
  }
}

}  // namespace
