/*
 * Checks how the program picks between its German and English catalogues. The first suite feeds
 * lists of preferred UI language tags straight to ChooseLanguage. The second suite starts a
 * separate probe program under a controlled locale environment and reads back the choice it
 * prints. Together they show that the first language the user names that has a catalogue wins, and
 * that German is used when there is none.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "shared/language/language.h"

namespace prism {
namespace {

struct ListCase {
  QStringList uiLanguages;
  Language expected;
};

class ChooseLanguageTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ChooseLanguageTest, TakesTheFirstLanguageWithACatalogue) {
  // The joined list goes into the failure message, because the parameter itself does not print
  // readably.
  EXPECT_EQ(ChooseLanguage(GetParam().uiLanguages), GetParam().expected) << GetParam().uiLanguages.join(',').toStdString();
}

// An empty list, "C", and French alone all give German. Matching ignores case and accepts "_" as
// the separator, but it needs "en" as a whole tag: "eng-XX" and "enx" stay German.
INSTANTIATE_TEST_SUITE_P(
    Lists, ChooseLanguageTest,
    ::testing::Values(ListCase{{}, Language::German}, ListCase{{"C"}, Language::German},
                      ListCase{{"de-DE", "de-Latn-DE", "de"}, Language::German},
                      ListCase{{"en-US", "en-Latn-US", "en"}, Language::English},
                      ListCase{{"en-GB", "en-Latn-GB"}, Language::English},
                      ListCase{{"fr-FR", "fr"}, Language::German},
                      // A language without catalogue gives way to the next one the user named.
                      ListCase{{"fr", "fr-FR", "en", "en-US"}, Language::English},
                      ListCase{{"de", "de-DE", "en", "en-US"}, Language::German},
                      ListCase{{"en_AU"}, Language::English}, ListCase{{"EN"}, Language::English},
                      // Not English for beginning with the letters.
                      ListCase{{"eng-XX", "enx"}, Language::German}));

struct EnvironmentCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> variables;
  const char* expected;  // "de" or "en", as the probe prints it
};

class EnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {};

// The whole way from the environment, in a process of its own as the
// desktop starts the programs: Qt reads the locale once per process.
TEST_P(EnvironmentTest, ChoosesTheCatalogueTheDesktopAsksFor) {
  // A fresh environment inherits nothing from the test runner, so only PATH and the case's
  // variables reach the probe.
  QProcessEnvironment environment;
  environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
  for (const auto& [name, value] : GetParam().variables)
    environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
  QProcess probe;
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(PRISM_LANGUAGE_PROBE), {});
  // The probe gets twenty seconds; its output is trimmed of the newline puts adds before it is
  // compared.
  ASSERT_TRUE(probe.waitForFinished(20000));
  EXPECT_EQ(probe.readAllStandardOutput().trimmed().toStdString(), GetParam().expected);
}

// LANGUAGE, a list separated by colons, is read in order and outweighs LANG, and a French entry
// gives way to the next one. LC_ALL and LC_MESSAGES each override LANG. The final lambda turns
// each case's name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Environments, EnvironmentTest,
    ::testing::Values(EnvironmentCase{"Unset", {}, "de"}, EnvironmentCase{"C", {{"LANG", "C"}}, "de"},
                      EnvironmentCase{"Posix", {{"LC_ALL", "POSIX"}}, "de"},
                      EnvironmentCase{"German", {{"LANG", "de_DE.UTF-8"}}, "de"},
                      EnvironmentCase{"AmericanEnglish", {{"LANG", "en_US.UTF-8"}}, "en"},
                      EnvironmentCase{"BritishEnglish", {{"LANG", "en_GB.UTF-8"}}, "en"},
                      EnvironmentCase{"EnglishBeforeGerman", {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},
                      EnvironmentCase{"GermanBeforeEnglish", {{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}}, "de"},
                      EnvironmentCase{"FrenchOnly", {{"LANGUAGE", "fr"}}, "de"},
                      EnvironmentCase{"FrenchLocale", {{"LANG", "fr_FR.UTF-8"}}, "de"},
                      EnvironmentCase{"FrenchThenEnglish", {{"LANGUAGE", "fr:en"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
                      EnvironmentCase{"AllOverridesLang", {{"LC_ALL", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},
                      EnvironmentCase{"MessagesOverrideLang",
                                      {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
                                      "en"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace prism
