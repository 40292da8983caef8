/*
 * Checks that, with English chosen, the command-line help, refusals and version line are English
 * and name the same things as the German ones. It also checks that German returns once the English
 * scope ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "scoped_language.h"
#include "shared/launch/commandline.h"

namespace prism {
namespace {

using testing_support::ScopedLanguage;

TEST(EnglishCommandLine, HelpAndRefusalsAreEnglishAndNameTheSameThings) {
  ScopedLanguage english(Language::English);
  const std::string help = ParseCommandLine({"--help"}, kGameProgram, "prismatika", true).text;
  // rfind with position 0 only matches at the very start, so the help must begin with the usage
  // line.
  EXPECT_EQ(help.rfind("Usage: prismatika [OPTION]\nPrismatika – a puzzle game", 0), 0u) << help;
  EXPECT_NE(help.find("show this help and exit"), std::string::npos) << help;
  EXPECT_NE(help.find("~/.local/share/prismatika"), std::string::npos) << help;
  // No German word such as "Aufruf" may remain in the English help.
  EXPECT_EQ(help.find("Aufruf"), std::string::npos) << help;
  const std::string editorHelp = ParseCommandLine({"-h"}, kEditorProgram, "PEdit", false).text;
  EXPECT_NE(editorHelp.find("the level editor"), std::string::npos) << editorHelp;
  // The cases here pair the last argument true with the per-user data folder in the help and false
  // with prism.dat in the current folder.
  EXPECT_NE(editorHelp.find("prism.dat is edited in the current folder"), std::string::npos) << editorHelp;

  const CommandLineResult refused = ParseCommandLine({"--bunt"}, kGameProgram, "prismatika", true);
  EXPECT_EQ(refused.action, CommandLineResult::Action::Refuse);
  // A refusal names the program as it was called, quotes the option and points to --help, each on
  // its own line.
  EXPECT_EQ(refused.text, "prismatika: Unknown option '--bunt'.\nTry 'prismatika --help' for more information.\n");
  EXPECT_EQ(ParseCommandLine({"-display"}, kGameProgram, "Prism", false).text,
            "Prism: The option '-display' needs a value.\nTry 'Prism --help' for more information.\n");
  EXPECT_EQ(ParseCommandLine({"--version"}, kEditorProgram, "PEdit", false).text,
            "Prismatika Editor 1.0.1.0 (from Prismatika 1.0.2.0)\n");
}

TEST(EnglishCommandLine, GermanAgainOnceTheLanguageIsBack) {
  { ScopedLanguage english(Language::English); }
  EXPECT_EQ(ParseCommandLine({"--version"}, kEditorProgram, "PEdit", false).text,
            "Prismatika Editor 1.0.1.0 (aus Prismatika 1.0.2.0)\n");
}

}  // namespace
}  // namespace prism
