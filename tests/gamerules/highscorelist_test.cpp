/*
 * Exercises HighScoreList against the fake view and a file in a temporary directory. It covers
 * loading, showing, entering a new score, erasing and saving. It also covers the file being
 * missing, too short or too long, refused after a CD-ROM start, or replaced by a directory. The
 * list keeps state.entryThreshold at the score of its tenth place, which is 0 while fewer places
 * are filled. In entry mode the list takes the score to enter from that same field. Calls are
 * compared as text, so their order and arguments are checked too.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "highscorelistfixture.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

TEST_F(HighScoreListTest, MissingFileGivesTheEmptyListSilently) {
  // A stale threshold must be reset to 0 by loading an empty list.
  state.entryThreshold = 55;
  Create();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(state.entryThreshold, 0);
  EXPECT_EQ(list->Table(), HighScoreTable{});

  state.anchorLeft = 20;
  state.anchorTop = -30;
  list->FormShow();
  // The window goes to the anchor plus 110 on each axis: 20 gives 130, and -30 gives 80.
  EXPECT_EQ(view.calls, (Calls{"MoveWindow(130,80)", "FocusOKButton", "HideEntryField"}));
  for (int place = 1; place <= kHighScorePlaces; ++place) {
    EXPECT_EQ(view.names[place], "");
    EXPECT_EQ(view.levels[place], "0");
    EXPECT_EQ(view.scores[place], "0");
  }
  // Showing the list does not create the file.
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(HighScoreListTest, LoadedListShowsItsPlacesAndSetsTheThreshold) {
  WriteBytes(File(), BytesOf(Descending()));
  Create();
  // 100 is the score of the tenth place in Descending.
  EXPECT_EQ(state.entryThreshold, 100);
  list->FormShow();
  EXPECT_EQ(view.names[3], "C");
  EXPECT_EQ(view.levels[3], "3");
  EXPECT_EQ(view.scores[3], "800");
  EXPECT_EQ(list->EntryPlace(), 0);
}

TEST_F(HighScoreListTest, NewScoreGoesAboveEqualScoresAndPushesTheRestDown) {
  struct Case { std::int32_t score; int place; };
  // 700 ties place 4 and goes above it, at 4. 150 falls between 200 and 100, at 10. 100 ties place
  // 10 and takes it, pushing the old tenth out. 5000 tops the list.
  for (const Case c : {Case{700, 4}, Case{150, 10}, Case{100, 10}, Case{5000, 1}}) {
    SCOPED_TRACE(c.score);
    WriteBytes(File(), BytesOf(Descending()));
    Create();
    view.calls.clear();
    OpenForEntry(c.score, 33);

    EXPECT_EQ(list->EntryPlace(), c.place);
    // The entry field moves 16 per place plus an offset of 16, so place 4 gives 80.
    EXPECT_EQ(view.calls, (Calls{"MoveWindow(110,110)", "HideEntryField", "ClearEntryField", "ShowEntryField",
                                 "MoveEntryField(" + std::to_string(16 * c.place + 16) + ")", "FocusEntryField"}));
    const HighScoreTable old = Descending();
    const HighScoreTable& now = list->Table();
    // Places above the new one keep their scores; those below shift down one, and the old tenth
    // drops off.
    for (int p = 1; p < c.place; ++p) EXPECT_EQ(now.Score(p), old.Score(p)) << p;
    EXPECT_EQ(now.Name(c.place), "");
    EXPECT_EQ(now.Level(c.place), 33);
    EXPECT_EQ(now.Score(c.place), c.score);
    for (int p = c.place + 1; p <= kHighScorePlaces; ++p) {
      EXPECT_EQ(now.Name(p), old.Name(p - 1)) << p;
      EXPECT_EQ(now.Level(p), old.Level(p - 1)) << p;
      EXPECT_EQ(now.Score(p), old.Score(p - 1)) << p;
    }
    EXPECT_EQ(view.scores[c.place], std::to_string(c.score));
  }
}

TEST_F(HighScoreListTest, ScoreBelowTheListIsNotEntered) {
  WriteBytes(File(), BytesOf(Descending()));
  Create();
  // 50 is below the tenth place's 100, so nothing changes and the threshold goes back from the
  // entry score to 100.
  OpenForEntry(50, 2);
  EXPECT_EQ(list->EntryPlace(), 0);
  EXPECT_EQ(list->Table(), Descending());
  EXPECT_EQ(state.entryThreshold, 100);
  EXPECT_FALSE(view.entryFieldVisible);
}

TEST_F(HighScoreListTest, ConfirmedNameIsStoredShownAndSaved) {
  WriteBytes(File(), BytesOf(Descending()));
  Create();
  OpenForEntry(700, 12);
  view.calls.clear();
  view.entryText = "Anna";
  list->OKButtonClick();

  EXPECT_EQ(view.calls, (Calls{"HideEntryField", "CloseWindow"}));
  EXPECT_EQ(view.names[4], "Anna");
  EXPECT_EQ(list->Table().Name(4), "Anna");
  EXPECT_EQ(list->EntryPlace(), 0);
  // The old ninth place, 200, is now tenth, so it becomes the threshold.
  EXPECT_EQ(state.entryThreshold, 200);
  EXPECT_EQ(ReadBytes<char>(File()), BytesOf(list->Table()));
}

TEST_F(HighScoreListTest, NameIsStoredAsWindows1252Bytes) {
  struct Case { const char* typed; std::string stored; const char* shown; };
  // Each case gives the text typed, the bytes expected in the file and what the window then shows.
  // The shown name follows the stored bytes, so whatever is cut in storing is cut in the window
  // too.
  const Case cases[] = {
      {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "\xE4\xF6\xFC\xDF", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},
      {"J\xC3\xBCrgen Gro\xC3\x9F", "J\xFCrgen Gro", "J\xC3\xBCrgen Gro"},
      {"\xE6\x97\xA5\xE6\x9C\xAC \xE2\x82\xAC", "?? \x80", "?? \xE2\x82\xAC"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Create();
    OpenForEntry(300, 1);
    view.entryText = c.typed;
    list->OKButtonClick();
    EXPECT_EQ(view.names[1], c.shown);
    const std::vector<char> file = ReadBytes<char>(File());
    ASSERT_EQ(file.size(), kHighScoreTableSize);
    // The first byte of place 1's slot holds the name's length.
    EXPECT_EQ(static_cast<std::size_t>(file[0]), c.stored.size());
    EXPECT_EQ(std::string(file.begin() + 1, file.begin() + 1 + static_cast<long>(c.stored.size())), c.stored);
  }
}

TEST_F(HighScoreListTest, OKInShowModeOnlyCloses) {
  WriteBytes(File(), BytesOf(Descending()));
  Create();
  list->FormShow();
  view.calls.clear();
  // With the file removed, its absence afterwards shows that OK in show mode does not save.
  std::filesystem::remove(File());
  list->OKButtonClick();
  EXPECT_EQ(view.calls, Calls{"CloseWindow"});
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(HighScoreListTest, ErasingDuringAnEntryLeavesAnEmptySavedList) {
  WriteBytes(File(), BytesOf(Descending()));
  Create();
  OpenForEntry(700, 12);
  view.calls.clear();
  list->DelListeClick();

  // Erasing hides the entry field and saves an all-zero table at once; the OK that follows only
  // closes the window.
  EXPECT_EQ(view.calls, Calls{"HideEntryField"});
  EXPECT_EQ(list->Table(), HighScoreTable{});
  EXPECT_EQ(list->EntryPlace(), 0);
  EXPECT_EQ(state.entryThreshold, 0);
  EXPECT_EQ(view.names[4], "");
  EXPECT_EQ(view.scores[1], "0");
  EXPECT_EQ(ReadBytes<char>(File()), std::vector<char>(kHighScoreTableSize, 0));

  view.calls.clear();
  view.entryText = "Anna";
  list->OKButtonClick();
  EXPECT_EQ(view.calls, Calls{"CloseWindow"});
  EXPECT_EQ(list->Table(), HighScoreTable{});
}

TEST_F(HighScoreListTest, FromCdRomNothingIsWrittenButTheEntryStaysInMemory) {
  const std::vector<char> original = BytesOf(Descending());
  WriteBytes(File(), original);
  // true marks the list as started from a CD-ROM.
  Create(true);
  EXPECT_TRUE(list->StartedFromCdRom());
  OpenForEntry(700, 12);
  view.calls.clear();
  view.entryText = "Eva";
  list->OKButtonClick();

  EXPECT_EQ(view.calls,
            (Calls{"HideEntryField",
                   "Information(Bestenliste kann nicht gespeichert werden,\rda Programm von CDRom gestartet wurde.)",
                   "CloseWindow"}));
  EXPECT_EQ(ReadBytes<char>(File()), original);

  list->FormShow();
  // Eva holds place 4 in memory, which pushed D to place 5.
  EXPECT_EQ(view.names[4], "Eva");
  EXPECT_EQ(view.names[5], "D");

  view.calls.clear();
  // Erasing is refused with an information message as well, and the file is untouched.
  list->DelListeClick();
  EXPECT_EQ(view.calls.front().rfind("Information(", 0), 0u);
  EXPECT_EQ(ReadBytes<char>(File()), original);
}

TEST_F(HighScoreListTest, LongerFileIsReadAndSavedBackAsExactly160Bytes) {
  std::vector<char> bytes = BytesOf(Descending());
  // Forty extra bytes past the 160-byte table.
  bytes.resize(200, '\xAB');
  WriteBytes(File(), bytes);
  Create();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(list->Table(), Descending());
  EXPECT_EQ(state.entryThreshold, 100);

  OpenForEntry(150, 3);
  list->OKButtonClick();
  const std::vector<char> saved = ReadBytes<char>(File());
  EXPECT_EQ(saved.size(), kHighScoreTableSize);
  EXPECT_EQ(saved, BytesOf(list->Table()));
}

TEST_F(HighScoreListTest, ShortFileIsReportedAndKeepsWhatWasRead) {
  std::vector<char> bytes = BytesOf(Descending());
  // 130 bytes cover the names, the levels, the scores of places 1 and 2 and two bytes of place 3's
  // score, so place 4's score reads as 0.
  bytes.resize(130);
  WriteBytes(File(), bytes);
  Create();

  ASSERT_EQ(view.calls.size(), 1u);
  EXPECT_EQ(view.calls[0].rfind("IoError(E/A-Fehler beim Lesen von " + File().string(), 0), 0u) << view.calls[0];
  // The reported error includes the number of bytes read.
  EXPECT_NE(view.calls[0].find("130"), std::string::npos);
  // Place 10's score is 0, so the threshold is 0.
  EXPECT_EQ(state.entryThreshold, 0);
  bytes.resize(kHighScoreTableSize, 0);
  EXPECT_EQ(BytesOf(list->Table()), bytes);
  EXPECT_EQ(list->Table().Score(2), 900);
  EXPECT_EQ(list->Table().Score(4), 0);
}

TEST_F(HighScoreListTest, NameLengthAboveTenShowsTheSlotOnly) {
  std::vector<char> bytes = BytesOf(Descending());
  // A length byte of 200, with ten 'x' characters in the slot.
  bytes[0] = static_cast<char>(200);
  for (int i = 1; i <= 10; ++i) bytes[static_cast<std::size_t>(i)] = 'x';
  WriteBytes(File(), bytes);
  Create();
  list->FormShow();
  EXPECT_EQ(view.names[1], "xxxxxxxxxx");
  EXPECT_EQ(view.names[2], "B");
}

class FailingSaveTest : public HighScoreListTest {
 protected:
  void SetUp() override {
    // A directory at the file's path: reading reports nothing, but every save fails.
    std::filesystem::create_directory(File());
    Create();
    ASSERT_TRUE(view.calls.empty());
  }

  void ExpectWriteErrorReported() {
    const std::string prefix = "IoError(E/A-Fehler beim Schreiben von " + File().string() + ":\r";
    const auto error = std::find_if(view.calls.begin(), view.calls.end(),
                                    [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    ASSERT_NE(error, view.calls.end());
    // The error text is the system's message for a directory.
    EXPECT_NE(error->find("Es ist ein Verzeichnis."), std::string::npos) << *error;
    EXPECT_TRUE(std::filesystem::is_directory(File()));
  }
};

TEST_F(FailingSaveTest, EntryIsKeptInMemoryAndTheWindowCloses) {
  OpenForEntry(300, 4);
  view.entryText = "Ida";
  view.calls.clear();
  list->OKButtonClick();
  ExpectWriteErrorReported();
  EXPECT_EQ(view.calls.back(), "CloseWindow");
  // The list was empty, so the entry took place 1.
  EXPECT_EQ(list->Table().Name(1), "Ida");
  // Nine places are still empty, so the threshold stays 0.
  EXPECT_EQ(state.entryThreshold, 0);
}

TEST_F(FailingSaveTest, ErasedListIsShownEmptyAfterTheError) {
  OpenForEntry(300, 4);
  view.calls.clear();
  list->DelListeClick();
  ExpectWriteErrorReported();
  EXPECT_EQ(view.calls.back(), "HideEntryField");
  EXPECT_EQ(view.scores[1], "0");
  EXPECT_EQ(list->EntryPlace(), 0);
  EXPECT_EQ(state.entryThreshold, 0);
}

}  // namespace
}  // namespace prism::testing
