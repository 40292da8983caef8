/*
 * Rules of the high-score window, working on a HighScoreTable kept in memory and on GameState's
 * entry fields. LoadListe reads the file once and sets entryThreshold from the last place.
 * FormShow then either shows the list or, with enteringScore set, lets TesteSpiel insert the score
 * and open the name field. OKButtonClick stores the typed name and saves. entryPlace_ is the place
 * being named, 0 when no entry is under way.
 */
#include "game/rules/highscorelist.h"

#include <utility>

#include "game/rules/highscorefile.h"
#include "game/rules/windows1252.h"

namespace prism {
namespace {

std::string ReadFailureText(const std::filesystem::path& file, const std::string& reason) {
  return Filled(Translated(QT_TRANSLATE_NOOP("prism", "E/A-Fehler beim Lesen von %1:\r%2")), {file.string(), reason});
}

std::string WriteFailureText(const std::filesystem::path& file, const std::string& reason) {
  return Filled(Translated(QT_TRANSLATE_NOOP("prism", "E/A-Fehler beim Schreiben von %1:\r%2")),
                {file.string(), reason});
}

}  // namespace

HighScoreList::HighScoreList(GameState& state, HighScoreView& view, bool startedFromCdRom,
                             std::filesystem::path file)
    : state_(state), view_(view), startedFromCdRom_(startedFromCdRom), file_(std::move(file)) {}

void HighScoreList::LoadListe() {
  const HighScoreReadResult result = ReadHighScoreFile(file_, table_);
  // No file means an empty list, so threshold 0 lets any score in; a read error or a short file is
  // only reported and leaves the threshold as it was.
  if (result.error.kind == FileError::Kind::CannotOpen) {
    state_.entryThreshold = 0;
  } else if (result.error) {
    view_.ShowIoError(ReadFailureText(file_, result.error.reason));
  } else if (result.IsShort()) {
    view_.ShowIoError(ReadFailureText(
        file_, Filled(Translated(QT_TRANSLATE_NOOP("prism", "Die Datei endet nach %1 von %2 Bytes.")),
                      {std::to_string(result.bytesRead), std::to_string(kHighScoreTableSize)})));
  } else {
    state_.entryThreshold = table_.Score(kHighScorePlaces);
  }
}

void HighScoreList::FormShow() {
  // The anchor is the main window's corner taken before this modal window opened.
  view_.MoveWindow(state_.anchorLeft + kHighScoreOffsetLeft, state_.anchorTop + kHighScoreOffsetTop);
  if (state_.enteringScore) {
    TesteSpiel();
    return;
  }
  view_.FocusOKButton();
  entryPlace_ = 0;
  ShowListe();
}

void HighScoreList::TesteSpiel() {
  // While enteringScore is set, entryThreshold holds the score to enter, not the last place's
  // score.
  const std::int32_t score = state_.entryThreshold;
  int place = 1;
  while (place <= kHighScorePlaces && table_.Score(place) > score) ++place;
  // The score beats no listed place, so nothing is entered and the threshold goes back to the last
  // place's score.
  if (place > kHighScorePlaces) {
    entryPlace_ = 0;
    state_.entryThreshold = table_.Score(kHighScorePlaces);
    ShowListe();
    return;
  }
  entryPlace_ = place;
  // Shifts the places below down by one from the bottom up, so the last entry drops off and none
  // is overwritten before it is copied.
  for (int i = kHighScorePlaces; i > place; --i) table_.CopyPlace(i - 1, i);
  table_.SetName(place, "");
  table_.SetLevel(place, static_cast<std::uint8_t>(state_.currentLevel));
  table_.SetScore(place, score);
  ShowListe();
  view_.ClearEntryField();
  view_.ShowEntryField();
  view_.MoveEntryField(HighScoreRowTop(place));
  view_.FocusEntryField();
}

void HighScoreList::ShowListe() {
  view_.HideEntryField();
  for (int place = 1; place <= kHighScorePlaces; ++place) ShowPlace(place);
}

void HighScoreList::ShowPlace(int place) {
  view_.SetNameLabel(place, Windows1252ToUtf8(table_.Name(place)));
  view_.SetLevelLabel(place, std::to_string(table_.Level(place)));
  view_.SetScoreLabel(place, std::to_string(table_.Score(place)));
}

void HighScoreList::OKButtonClick() {
  if (entryPlace_ > 0) {
    // Cleared before saving so a second OK click cannot rename the place.
    const int place = std::exchange(entryPlace_, 0);
    table_.SetName(place, Utf8ToWindows1252(view_.EntryText(), kHighScoreNameLength));
    // Redrawn from the stored bytes, so the label shows the name as cut to kHighScoreNameLength
    // and converted.
    view_.SetNameLabel(place, Windows1252ToUtf8(table_.Name(place)));
    view_.HideEntryField();
    state_.entryThreshold = table_.Score(kHighScorePlaces);
    SaveListe();
  }
  view_.CloseWindow();
}

void HighScoreList::DelListeClick() {
  table_.Clear();
  SaveListe();
  state_.entryThreshold = 0;
  entryPlace_ = 0;
  ShowListe();
}

bool HighScoreList::SaveListe() {
  // On a CD-ROM the changed table stays in memory only.
  if (startedFromCdRom_) {
    view_.ShowInformation(kCdRomSaveRefusedText);
    return false;
  }
  if (const FileError error = WriteHighScoreFile(file_, table_)) {
    view_.ShowIoError(WriteFailureText(file_, error.reason));
    return false;
  }
  return true;
}

}  // namespace prism
