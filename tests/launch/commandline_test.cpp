/*
 * Feeds argument lists to ParseCommandLine for the game and checks the chosen action and a piece
 * of the German text. Help and version each name their own details, and the editor's version line
 * names the game's version too. The expected strings also tie the game's version to the release
 * number of the build.
 */
#include "shared/launch/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prism {
namespace {

using Action = CommandLineResult::Action;

struct Case {
  const char* name;
  std::vector<std::string> args;
  Action action;
  // Only a substring is checked, and the empty string is always found, so Run cases test the
  // action alone.
  const char* textHas;
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, ActsOnTheArguments) {
  const Case& c = GetParam();
  const CommandLineResult result = ParseCommandLine(c.args, kGameProgram, "prismatika", true);
  EXPECT_EQ(result.action, c.action);
  EXPECT_NE(result.text.find(c.textHas), std::string::npos) << result.text;
}

// -platform takes the next argument as its value, so "offscreen" is not refused as unexpected. An
// unknown option refuses the run even when --help follows it, and a bare file name is refused as
// an unexpected argument. The final lambda uses each case's name as the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(Case{"Nothing", {}, Action::Run, ""},
                      Case{"Help", {"--help"}, Action::ShowHelp, "Aufruf: prismatika [OPTION]"},
                      Case{"ShortHelp", {"-h"}, Action::ShowHelp, "--version"},
                      Case{"Version", {"--version"}, Action::ShowVersion, "Prismatika 1.0.2.0\n"},
                      Case{"QtPlatformWithValue", {"-platform", "offscreen"}, Action::Run, ""},
                      Case{"QtOptionWithoutValue", {"-display"}, Action::Refuse, "»-display« fehlt der Wert"},
                      Case{"UnknownLong", {"--fullscreen"}, Action::Refuse, "Unbekannte Option »--fullscreen«"},
                      Case{"UnknownShort", {"-x"}, Action::Refuse, "prismatika --help"},
                      Case{"UnknownBeforeHelp", {"--bunt", "--help"}, Action::Refuse, "»--bunt«"},
                      Case{"FileName", {"levels.dat"}, Action::Refuse, "Unerwartetes Argument »levels.dat«"}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(CommandLine, HelpTellsWhereTheFilesAre) {
  EXPECT_NE(ParseCommandLine({"--help"}, kGameProgram, "prismatika", true).text.find("~/.local/share/prismatika"),
            std::string::npos);
  const std::string buildTree = ParseCommandLine({"--help"}, kEditorProgram, "PEdit", false).text;
  EXPECT_NE(buildTree.find("Aufruf: PEdit"), std::string::npos);
  EXPECT_NE(buildTree.find("prism.dat im aktuellen Ordner"), std::string::npos);
}

TEST(CommandLine, VersionsMatchTheAboutBoxesAndTheRelease) {
  EXPECT_EQ(ParseCommandLine({"--version"}, kEditorProgram, "PEdit", false).text,
            "Prismatika Editor 1.0.1.0 (aus Prismatika 1.0.2.0)\n");
  // The release number of the package is the game's version without its build digit.
  EXPECT_EQ(std::string(kGameProgram.version), std::string(PRISM_PROJECT_VERSION) + ".0");
}

}  // namespace
}  // namespace prism
