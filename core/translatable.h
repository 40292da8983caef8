#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The Qt-free code keeps its German texts as they are and marks them for
// the translation catalogue with Qt's own marker, which lupdate finds here
// as well; the context is "prism" for all of them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace prism {

// Set by the window side once it knows the language; without one every text
// stays German, as in the rules' tests.
using TextTranslator = std::string (*)(const char* text);
void SetTextTranslator(TextTranslator translator);

// A marked text in the language of this run. Texts built from pieces are
// translated as a whole pattern with %1, %2, … and then filled.
std::string Translated(const char* text);
std::string Filled(std::string pattern, std::initializer_list<std::string_view> values);

}  // namespace prism
