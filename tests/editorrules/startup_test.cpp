/*
 * Checks what Start does with the level file and what FormShow reports afterwards. A missing or
 * empty file yields a fresh level one in goal mode, and a file with levels opens level one in
 * start mode. Files with too many or incomplete records get a warning on first show. Unreadable,
 * read-only or CD-ROM starts lock editing. Messages wait until the window shows and appear once,
 * which is why cases call FormShow twice or check that it adds nothing.
 */
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editorfixture.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

// The view calls of a start-up that creates a fresh level one: buttons off, captions reset, the
// label for one level, a repaint and the goal shown.
const Calls kNewFirstLevelCalls{
    "ShowLevel(off)", "NewLevel(off)", "SaveLevel(off)", "LevelTest(off)",
    "LevelTestCaption(Level testen)", "StartZielCaption(Start bearbeiten)",
    "LevelLabel(Level : 1/1)", "SpielfeldPaint", "ShowZiel",
};

class StartupTest : public EditorTest {};

TEST_F(StartupTest, MissingOrEmptyFileOpensANewLevelOneInGoalMode) {
  // Each round resets the state and drains the calls so each start is seen on its own.
  for (const bool emptyFile : {false, true}) {
    SCOPED_TRACE(emptyFile ? "empty file" : "missing file");
    state = EditorState{};
    view.TakeCalls();
    if (emptyFile) WriteLevels({});
    Start();
    EXPECT_EQ(view.TakeCalls(), kNewFirstLevelCalls);
    EXPECT_EQ(state.editMode, EditMode::Goal);
    EXPECT_EQ(state.levelTable.count, 1);
    EXPECT_EQ(state.currentLevel, 1);
    EXPECT_TRUE(state.freshSlot);
    EXPECT_FALSE(state.levelChanged);
    EXPECT_FALSE(state.editingLocked);
    EXPECT_EQ(state.workRecord, LevelRecord{});
    // No message is pending, so FormShow adds no calls.
    flow->FormShow();
    EXPECT_TRUE(view.calls.empty());
  }
}

TEST_F(StartupTest, FirstLevelOfAnEmptyFileCanBeSavedOnceStartModeIsEntered) {
  Start();
  flow->FarbeAuswahlClick(kUp);
  // Up at 40 and right at 41 are painted in goal mode; entering start mode copies the goal and
  // enables saving.
  Press(40);
  flow->FarbeAuswahlClick(kRight);
  Press(41);
  view.TakeCalls();
  flow->StartZielButtonClick();
  EXPECT_EQ(view.TakeCalls(), (Calls{"StartZielCaption(Ziel bearbeiten)", "LevelTest(on)", "SaveLevel(on)",
                                     "SpielfeldPaint"}));
  Press(41);  // reverse: the right-stone goes left to 40
  flow->SaveLevelClick();

  EXPECT_EQ(view.TakeCalls(), (Calls{"ShowStone(41)", "ShowStone(40)", "NewLevel(on)", "ShowLevel(on)"}));
  // The record lists the goal as painted first, then the start after the reverse move; the save
  // clears freshSlot.
  const LevelRecord expected{MakeLayout({{40, kUp}, {41, kRight}}), MakeLayout({{40, kRight}, {41, kUp}})};
  EXPECT_EQ(FileBytes(), Bytes({expected}));
  EXPECT_FALSE(state.freshSlot);
  EXPECT_FALSE(state.levelChanged);
}

TEST_F(StartupTest, FileWithLevelsOpensLevelOneInStartMode) {
  WriteLevels(TestLevels(3));
  Start();
  EXPECT_EQ(view.TakeCalls(), (Calls{"LevelLabel(Level : 1/3)", "SpielfeldPaint", "ShowZiel"}));
  EXPECT_EQ(state.editMode, EditMode::Start);
  EXPECT_EQ(state.startZielCaption, kZielBearbeitenCaption);
  EXPECT_EQ(state.workRecord, TestLevel(1));
  EXPECT_FALSE(state.freshSlot);
  // Every control is enabled, checked by index up to kEditorControlCount.
  for (std::size_t i = 0; i < kEditorControlCount; ++i) EXPECT_TRUE(Enabled(static_cast<EditorControl>(i))) << i;
}

TEST_F(StartupTest, NinetyNineLevelsLeaveNewLevelDisabled) {
  WriteLevels(TestLevels(99));
  Start();
  // With 99 levels, NewLevel starts disabled.
  EXPECT_EQ(view.TakeCalls(), (Calls{"NewLevel(off)", "LevelLabel(Level : 1/99)", "SpielfeldPaint", "ShowZiel"}));
}

struct OddFileCase {
  const char* name;
  int records;
  int trailingBytes;
  std::string warning;
};

class OddFileTest : public EditorTest, public ::testing::WithParamInterface<OddFileCase> {};

TEST_P(OddFileTest, AuthorIsWarnedOnceTheWindowShowsThatSavingDropsTheRest) {
  std::vector<unsigned char> bytes = Bytes(TestLevels(GetParam().records));
  // Bytes of value 7 follow the complete records.
  bytes.resize(bytes.size() + static_cast<std::size_t>(GetParam().trailingBytes), 7);
  testing_support::WriteBytes(file, bytes);
  Start();
  // Start shows no warning; it waits for the first FormShow and is not repeated.
  EXPECT_FALSE(view.Saw("Warning"));
  view.TakeCalls();
  flow->FormShow();
  EXPECT_EQ(view.TakeCalls(), Calls{"Warning(" + GetParam().warning + "@415,390)"});
  flow->FormShow();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_FALSE(state.editingLocked);
}

// 101 records exceed 99, 4 records plus 100 bytes end in a partial record, and 100 records plus
// one byte do both; saving keeps the first complete records up to 99.
INSTANTIATE_TEST_SUITE_P(
    Files, OddFileTest,
    ::testing::Values(
        OddFileCase{"MoreThan99", 101, 0,
                    "Die Datei 'prism.dat' enthält mehr als 99 Level.\rBeim Speichern werden nur die ersten 99 "
                    "vollständigen Level geschrieben."},
        OddFileCase{"ShortLastRecord", 4, 100,
                    "Die Datei 'prism.dat' endet mit einem unvollständigen Level.\rBeim Speichern werden nur die "
                    "ersten 4 vollständigen Level geschrieben."},
        OddFileCase{"Both", 100, 1,
                    "Die Datei 'prism.dat' enthält mehr als 99 Level und endet mit einem unvollständigen "
                    "Level.\rBeim Speichern werden nur die ersten 99 vollständigen Level geschrieben."}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StartupTest, FileFailingHalfWayIsReportedAndLocksEditing) {
  // Reading a process's own memory at address 0 fails after a successful open.
  std::filesystem::create_symlink("/proc/self/mem", file);
  Start();
  EXPECT_TRUE(state.editingLocked);
  EXPECT_FALSE(Enabled(EditorControl::SaveLevel));
  // The failed read locks editing and disables saving and the board; the IoError naming prism.dat
  // waits for FormShow.
  EXPECT_FALSE(Enabled(EditorControl::Spielfeldpanel));
  view.TakeCalls();
  flow->FormShow();
  const Calls calls = view.TakeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rfind("IoError(prism.dat|", 0), 0u) << calls[0];
  EXPECT_NE(calls[0].find("@415,390)"), std::string::npos) << calls[0];
}

TEST_F(StartupTest, LevelFileThatIsThereButCannotBeOpenedIsReportedAndLocksEditing) {
  // A directory where the file should be cannot be read as the level file, and it is left in
  // place.
  std::filesystem::create_directory(file);
  Start();
  EXPECT_TRUE(state.editingLocked);
  EXPECT_EQ(state.editMode, EditMode::Goal);  // an empty level to look at
  view.TakeCalls();
  flow->FormShow();
  const Calls calls = view.TakeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rfind("IoError(prism.dat|", 0), 0u) << calls[0];
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

// The order in which a locked start disables controls, before any level is shown.
const Calls kLockCalls{"Spielfeldpanel(off)", "NewLevel(off)", "StartZielButton(off)",
                       "BackButton(off)",     "LevelTest(off)", "SaveLevel(off)"};

TEST_F(StartupTest, ReadOnlyFileLocksEditingWithoutAMessage) {
  WriteLevels(TestLevels(2));
  ::chmod(file.c_str(), 0444);
  Start();
  Calls expected = kLockCalls;
  expected.insert(expected.end(), {"LevelLabel(Level : 1/2)", "SpielfeldPaint", "ShowZiel"});
  // The file's permissions alone lock editing, and no message follows.
  EXPECT_EQ(view.TakeCalls(), expected);
  EXPECT_TRUE(state.levelFileReadOnly);
  EXPECT_TRUE(state.editingLocked);
  flow->FormShow();
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(StartupTest, StartFromCdRomLocksEditingAndSaysSoOnShow) {
  WriteLevels(TestLevels(2));
  Start(/*startedFromCdRom=*/true);
  EXPECT_TRUE(state.editingLocked);
  EXPECT_FALSE(state.levelFileReadOnly);
  view.TakeCalls();
  flow->FormShow();
  // The CD-ROM notice stands at the information box offset, 400,390.
  EXPECT_EQ(view.TakeCalls(), Calls{std::string("Information(") + kCdRomText + "@400,390)"});
}

TEST_F(StartupTest, LockedEditorWithoutLevelsStillShowsAnEmptyLevel) {
  Start(/*startedFromCdRom=*/true);
  Calls expected = kLockCalls;
  expected.insert(expected.end(), kNewFirstLevelCalls.begin(), kNewFirstLevelCalls.end());
  // Without levels, the lock calls come first, then the fresh-level calls.
  EXPECT_EQ(view.TakeCalls(), expected);
  EXPECT_EQ(state.editMode, EditMode::Goal);
  // A press on the board does nothing while editing is locked.
  Press(41);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_FALSE(state.levelChanged);
}

TEST_F(StartupTest, LockedEditorIgnoresTheBoardButStillLoadsLevels) {
  WriteLevels(TestLevels(3));
  ::chmod(file.c_str(), 0444);
  Start();
  view.TakeCalls();

  for (const auto button : {MouseButton::Left, MouseButton::Right}) Press(2, button);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(state.workRecord, TestLevel(1));
  EXPECT_FALSE(state.levelChanged);

  view.levelAnswers.push_back(3);
  flow->ShowLevelClick();
  // ShowLevel still works: the dialog answers 3 and level 3 is loaded.
  EXPECT_EQ(view.TakeCalls(), (Calls{"ShowLevelDialog(3)", "LevelLabel(Level : 3/3)", "SpielfeldPaint", "ShowZiel"}));
  EXPECT_EQ(state.workRecord, TestLevel(3));

  // Handlers of locked buttons do nothing even when called.
  flow->NewLevelClick();
  flow->SaveLevelClick();
  flow->StartZielButtonClick();
  flow->LevelTestClick();
  flow->BackButtonClick();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(state.levelTable.count, 3);
  EXPECT_FALSE(Enabled(EditorControl::NewLevel));
}

}  // namespace
}  // namespace prism::testing
