#pragma once

#include <gtest/gtest.h>

#include <string>

#include "shared/language/language.h"

namespace prism::testing_support {

// The test runs in `language` as a program started in it does: the
// catalogue in the application and the rules' texts translated. Back to
// German at the end.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(Language language) {
    SetProgramLanguage(language);
    InstallProgramCatalogue();
  }
  ~ScopedLanguage() {
    RemoveProgramCatalogue();
    SetProgramLanguage(Language::German);
  }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

inline const auto kBothLanguages = ::testing::Values(Language::German, Language::English);

inline std::string LanguageName(const ::testing::TestParamInfo<Language>& info) {
  return info.param == Language::German ? "German" : "English";
}

}  // namespace prism::testing_support
