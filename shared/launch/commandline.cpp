/*
 * Turns the arguments after the command name into one action: show help, show version, refuse, or
 * run. The loop reads the arguments left to right, and the first one that is not a Qt option ends
 * the parse, so only Qt options with their values ever lead to a run. All texts are translated in
 * the "CommandLine" context and filled in with Filled.
 */
#include "shared/launch/commandline.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/translatable.h"
#include "shared/language/language.h"

namespace prism {
namespace {

// Qt options that take the next argument as their value, so "-display :0" is passed by instead of
// refusing ":0" as an unexpected argument.
constexpr std::array<std::string_view, 3> kQtOptionsWithValue = {"-platform", "-display", "-session"};

// Usage line, title with translated blurb, and the two option lines, then one of four paragraphs
// on where the files live, chosen by perUserFolder and isEditor.
std::string HelpText(const ProgramInfo& program, const std::string& commandName, bool perUserFolder) {
  std::string text = Filled(TranslateUtf8("CommandLine", "Aufruf: %1 [OPTION]\n"), {commandName});
  text += std::string(program.title) + " – " + TranslateUtf8("CommandLine", program.blurb) + "\n\n";
  text += TranslateUtf8("CommandLine", "  -h, --help     diese Hilfe zeigen und beenden\n");
  text += TranslateUtf8("CommandLine", "      --version  die Versionsnummer zeigen und beenden\n\n");
  // Whole sentences, so that a language may order them its own way.
  if (perUserFolder && program.isEditor) {
    text += TranslateUtf8("CommandLine",
                          "Bearbeitet wird die Level-Datei prism.dat im Ordner\n"
                          "$XDG_DATA_HOME/prismatika, meist ~/.local/share/prismatika. Beim ersten Start\n"
                          "kommen die mitgelieferten Level und die Hilfe dorthin.\n");
  } else if (perUserFolder) {
    text += TranslateUtf8("CommandLine",
                          "Die Level (prism.dat) und die Bestenliste (PScore.dat) liegen im Ordner\n"
                          "$XDG_DATA_HOME/prismatika, meist ~/.local/share/prismatika. Beim ersten Start\n"
                          "kommen die mitgelieferten Level und die Hilfe dorthin.\n");
  } else if (program.isEditor) {
    text += TranslateUtf8("CommandLine", "Bearbeitet wird die Level-Datei prism.dat im aktuellen Ordner.\n");
  } else {
    text += TranslateUtf8("CommandLine",
                          "Die Level (prism.dat) und die Bestenliste (PScore.dat) liegen im aktuellen Ordner.\n");
  }
  return text;
}

std::string VersionText(const ProgramInfo& program) {
  std::string text = std::string(program.title) + " " + program.version;
  // The editor keeps its own number; name the release it belongs to as well.
  if (program.isEditor)
    text += Filled(TranslateUtf8("CommandLine", " (aus %1 %2)"), {kGameProgram.title, kGameProgram.version});
  return text + "\n";
}

CommandLineResult Refuse(const std::string& commandName, const std::string& problem) {
  // Two lines for stderr: "name: problem", then a pointer to --help under the same command name.
  return {CommandLineResult::Action::Refuse,
          commandName + ": " + problem + "\n" +
              Filled(TranslateUtf8("CommandLine", "Weitere Hinweise mit »%1 --help«.\n"), {commandName})};
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const ProgramInfo& program,
                                   const std::string& commandName, bool perUserFolder) {
  // The first deciding argument wins, so "--help --bogus" shows help while "--bogus --help" is
  // refused.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h")
      return {CommandLineResult::Action::ShowHelp, HelpText(program, commandName, perUserFolder)};
    if (arg == "--version") return {CommandLineResult::Action::ShowVersion, VersionText(program)};
    if (std::find(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), arg) != kQtOptionsWithValue.end()) {
      // A value option given last has nothing to take, e.g. "prismatika -display".
      if (i + 1 == args.size())
        return Refuse(commandName, Filled(TranslateUtf8("CommandLine", "Bei der Option »%1« fehlt der Wert."), {arg}));
      // The value is skipped whatever it is, so "-platform --help" ends in a plain run.
      ++i;
      continue;
    }
    // An empty argument is no option and is refused as an unexpected argument.
    if (!arg.empty() && arg[0] == '-')
      return Refuse(commandName, Filled(TranslateUtf8("CommandLine", "Unbekannte Option »%1«."), {arg}));
    return Refuse(commandName,
                  Filled(TranslateUtf8("CommandLine",
                                       "Unerwartetes Argument »%1«; das Programm nimmt keine Dateinamen an."),
                         {arg}));
  }
  // No arguments, or only Qt options with values, give the default Run with empty text.
  return {};
}

}  // namespace prism
