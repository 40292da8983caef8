#include "shared/launch/commandline.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace prism {
namespace {

constexpr std::array<std::string_view, 3> kQtOptionsWithValue = {"-platform", "-display", "-session"};

std::string HelpText(const ProgramInfo& program, const std::string& commandName, bool perUserFolder) {
  std::string text = "Aufruf: " + commandName + " [OPTION]\n";
  text += std::string(program.title) + " – " + program.blurb + "\n\n";
  text += "  -h, --help     diese Hilfe zeigen und beenden\n";
  text += "      --version  die Versionsnummer zeigen und beenden\n\n";
  const std::string files = program.isEditor ? "Bearbeitet wird die Level-Datei prism.dat"
                                             : "Die Level (prism.dat) und die Bestenliste (PScore.dat) liegen";
  if (perUserFolder) {
    text += files + " im Ordner\n$XDG_DATA_HOME/prismatika, meist ~/.local/share/prismatika. Beim ersten Start\n";
    text += "kommen die mitgelieferten Level und die Hilfe dorthin.\n";
  } else {
    text += files + " im aktuellen Ordner.\n";
  }
  return text;
}

std::string VersionText(const ProgramInfo& program) {
  std::string text = std::string(program.title) + " " + program.version;
  // The editor keeps its own number; name the release it belongs to as well.
  if (program.isEditor) text += std::string(" (aus ") + kGameProgram.title + " " + kGameProgram.version + ")";
  return text + "\n";
}

CommandLineResult Refuse(const std::string& commandName, const std::string& problem) {
  return {CommandLineResult::Action::Refuse,
          commandName + ": " + problem + "\nWeitere Hinweise mit »" + commandName + " --help«.\n"};
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const ProgramInfo& program,
                                   const std::string& commandName, bool perUserFolder) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h")
      return {CommandLineResult::Action::ShowHelp, HelpText(program, commandName, perUserFolder)};
    if (arg == "--version") return {CommandLineResult::Action::ShowVersion, VersionText(program)};
    if (std::find(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), arg) != kQtOptionsWithValue.end()) {
      if (i + 1 == args.size()) return Refuse(commandName, "Bei der Option »" + arg + "« fehlt der Wert.");
      ++i;
      continue;
    }
    if (!arg.empty() && arg[0] == '-') return Refuse(commandName, "Unbekannte Option »" + arg + "«.");
    return Refuse(commandName, "Unerwartetes Argument »" + arg + "«; das Programm nimmt keine Dateinamen an.");
  }
  return {};
}

}  // namespace prism
