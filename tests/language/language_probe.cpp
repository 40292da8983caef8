// Prints the language the programs would choose in this environment, as
// "de" or "en", for the tests' table of environments.
#include <cstdio>

#include "shared/language/language.h"

int main() {
  std::puts(prism::SystemLanguage() == prism::Language::English ? "en" : "de");
  return 0;
}
