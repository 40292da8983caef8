#include "shared/launch/launch.h"

#include <QApplication>
#include <QString>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <string_view>
#include <vector>

#include "core/translatable.h"
#include "shared/dialogs/classicfonts.h"
#include "shared/dialogs/messagebox.h"
#include "shared/language/language.h"
#include "shared/launch/commandline.h"
#include "shared/launch/userfolder.h"

namespace prism {
namespace fs = std::filesystem;
namespace {

// The name messages start with: the command as typed, without its folder.
std::string gCommandName = "prismatika";
QtMessageHandler gQtHandler = nullptr;

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] != '\0';
}

bool DisplayNamed(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (arg == "-platform" || arg == "-display") return true;
  return Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

void PrintNoDisplay() {
  std::fprintf(stderr, "%s: %s\n", gCommandName.c_str(),
               TranslateUtf8("CommandLine",
                             "Keine grafische Anzeige gefunden – das Programm läuft nur in einer Desktop-Sitzung.")
                   .c_str());
}

// Qt reports a display it cannot open with a few lines in English and then
// aborts; the player gets one German line and an ordinary exit status instead.
void QuietPlatformErrors(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const std::string_view category = context.category ? context.category : "";
  if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
    PrintNoDisplay();
    std::_Exit(1);
  }
  if (category == "qt.qpa.plugin" ||
      (category == "qt.qpa.xcb" && message.startsWith(QLatin1String("could not connect to display"))))
    return;
  if (gQtHandler) {
    gQtHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

std::string Lines(const std::string& text) {
  std::string lines = text;
  for (char& c : lines)
    if (c == '\r') c = '\n';
  return lines;
}

void ShowProblem(const std::string& problem) {
  std::fprintf(stderr, "%s: %s\n", gCommandName.c_str(), Lines(problem).c_str());
  if (!DisplayNamed({})) return;
  const QString text = QString::fromStdString(problem);
  if (QApplication::instance()) {
    ShowMessageBox(nullptr, MessageKind::Error, text, std::nullopt);
    return;
  }
  int argc = 1;
  char* argv[] = {gCommandName.data(), nullptr};
  QApplication app(argc, argv);
  InstallClassicLook();
  ShowMessageBox(nullptr, MessageKind::Error, text, std::nullopt);
}

fs::path OwnExecutable(const char* argv0) {
  std::error_code error;
  fs::path path = fs::read_symlink("/proc/self/exe", error);
  if (error) path = fs::absolute(argv0, error);
  return path;
}

}  // namespace

int EnterUserFolder(const char* shippedDir) {
  const fs::path folder = UserFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  const UserFolderReport report = PrepareUserFolder(folder, shippedDir);
  for (const std::string& warning : report.warnings)
    std::fprintf(stderr, "%s: %s\n", gCommandName.c_str(), Lines(warning).c_str());
  std::error_code error;
  if (report.ready) fs::current_path(folder, error);
  if (!report.ready || error) {
    ShowProblem(report.ready ? Filled(TranslateUtf8("UserFolder", "Der Ordner\r%1\rkann nicht geöffnet werden:\r%2"),
                                    {folder.string(), error.message()})
                             : report.problem);
    return 1;
  }
  return 0;
}

std::optional<int> PrepareStart(int argc, char** argv, const ProgramInfo& program) {
  // One pool for every thread, set before the first thread starts. A thread's
  // own pool never gives the free end of its memory back (malloc_trim trims
  // only the main pool), so the searches' and decoders' threads would keep
  // what they once used for the rest of the run (about 0.5 MB after par).
  // Sharing one pool's lock costs a hint's search a few per cent.
  mallopt(M_ARENA_MAX, 1);
  // The system's reasons for failures come in the user's language, as they do
  // once Qt has started.
  std::setlocale(LC_ALL, "");
  // Chosen once, before anything is printed or the pictures are read ahead.
  SetProgramLanguage(SystemLanguage());
  const fs::path executable = OwnExecutable(argc > 0 ? argv[0] : "");
  const bool installed = executable.filename() == program.installedName;
  const std::string commandName = argc > 0 ? fs::path(argv[0]).filename().string() : program.installedName;
  gCommandName = commandName;

  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  const CommandLineResult command = ParseCommandLine(args, program, commandName, installed);
  switch (command.action) {
    case CommandLineResult::Action::ShowHelp:
    case CommandLineResult::Action::ShowVersion:
      std::fputs(command.text.c_str(), stdout);
      return 0;
    case CommandLineResult::Action::Refuse:
      std::fputs(command.text.c_str(), stderr);
      return kUsageExitStatus;
    case CommandLineResult::Action::Run:
      break;
  }

  gQtHandler = qInstallMessageHandler(QuietPlatformErrors);
  // Lets the desktop match the windows to their menu entry and icon, also on Wayland.
  QGuiApplication::setDesktopFileName(QStringLiteral(PRISM_APP_ID) + (program.isEditor ? ".Editor" : ""));
  if (installed) {
    const fs::path shipped = (executable.parent_path() / PRISM_SHIPPED_FROM_BINDIR).lexically_normal();
    if (const int status = EnterUserFolder(shipped.c_str())) return status;
  }
  if (!DisplayNamed(args)) {
    PrintNoDisplay();
    return 1;
  }
  return std::nullopt;
}

}  // namespace prism
