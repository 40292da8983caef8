#pragma once

#include <string>
#include <vector>

#include "shared/launch/programinfo.h"

namespace prism {

// What the command line asks of a program. Only --help and --version are its
// own; -platform, -display and -session with their values belong to Qt and are
// passed on. Anything else is refused.
struct CommandLineResult {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  std::string text;  // help or version for stdout, or the refusal for stderr
};

// `args` without the program's own name, which is `commandName` (as typed).
// `perUserFolder` tells the help where the files are kept.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const ProgramInfo& program,
                                   const std::string& commandName, bool perUserFolder);

// The exit status of a refused command line, as usual for wrong usage.
inline constexpr int kUsageExitStatus = 2;

}  // namespace prism
