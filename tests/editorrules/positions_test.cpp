/*
 * Checks where the about box and the message boxes appear relative to the main window.
 * InfoBoxPositionTest sets the view's window position and frame size and compares the corner
 * InfoBoxPosition returns. MessagePlaceTest raises an error, a save question and the CD-ROM
 * notice, then reduces each recorded call to its name and the place written after '@'.
 */
#include <string>
#include <vector>

#include "editorfixture.h"

namespace prism::testing {
namespace {

using Calls = std::vector<std::string>;

struct InfoBoxCase {
  ScreenPoint window;
  ScreenSize size;
  ScreenPoint expected;
};

class InfoBoxPositionTest : public EditorTest, public ::testing::WithParamInterface<InfoBoxCase> {};

// The expected corners fit window + (size − (285, 290)) / 2 with division truncating toward zero:
// (700 − 285) / 2 = 207 gives 300 + 207 = 507, and (100 − 285) / 2 = −92.
TEST_P(InfoBoxPositionTest, CentresTheAboutBoxOverTheFrame) {
  Start();
  view.position = GetParam().window;
  view.size = GetParam().size;
  EXPECT_EQ(flow->InfoBoxPosition(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, InfoBoxPositionTest,
    ::testing::Values(InfoBoxCase{{300, 200}, {700, 505}, {507, 307}},
                      InfoBoxCase{{-400, -300}, {700, 505}, {-193, -193}},   // partly off screen: kept
                      InfoBoxCase{{0, 0}, {100, 101}, {-92, -94}},           // div truncates toward zero
                      InfoBoxCase{{10, 10}, {286, 291}, {10, 10}}));

struct BoxPlaceCase {
  const char* name;
  ScreenPoint window;
  std::string errorAt;
  std::string askAt;
  std::string cdRomAt;
};

class MessagePlaceTest : public EditorTest, public ::testing::WithParamInterface<BoxPlaceCase> {};

// The place of every message box recorded, in order.
Calls BoxPlaces(const Calls& calls) {
  Calls places;
  for (const std::string& call : calls) {
    // Keeps the call name before '(' and everything from the last '@', so "Error(text@415,390)"
    // becomes "Error@415,390)"; calls without '@' are dropped.
    const std::size_t at = call.rfind('@');
    if (at != std::string::npos) places.push_back(call.substr(0, call.find('(')) + call.substr(at));
  }
  return places;
}

TEST_P(MessagePlaceTest, BoxesStandAtTheirOffsetUnlessThatIsNegative) {
  WriteLevels(TestLevels(2));
  Start();
  view.position = GetParam().window;
  // A reverse press followed by Back makes the start equal the goal, so saving raises the error
  // box, and the unsaved change makes closing ask the save question.
  Press(2);
  flow->BackButtonClick();
  flow->SaveLevelClick();
  view.saveAnswers.push_back(SaveAnswer::Cancel);
  flow->FormCloseQuery();

  // State is reset so the second start, from CD-ROM, locks editing afresh and shows its notice on
  // FormShow.
  state = EditorState{};
  Start(/*startedFromCdRom=*/true);
  flow->FormShow();

  EXPECT_EQ(BoxPlaces(view.TakeCalls()), (Calls{"Error@" + GetParam().errorAt + ")", "AskSave@" + GetParam().askAt + ")",
                                                "Information@" + GetParam().cdRomAt + ")"}));
}

// Each box sits at a fixed offset from the window, (115,190) for errors, (110,190) for the
// question and (100,190) for the notice; "default" marks a negative coordinate, e.g. −112 + 110 =
// −2 at LeftEdge, while JustBelow's −190 + 190 = 0 is kept.
INSTANTIATE_TEST_SUITE_P(Windows, MessagePlaceTest,
                         ::testing::Values(BoxPlaceCase{"OnScreen", {300, 200}, "415,390", "410,390", "400,390"},
                                           BoxPlaceCase{"AtOrigin", {0, 0}, "115,190", "110,190", "100,190"},
                                           BoxPlaceCase{"LeftEdge", {-112, 0}, "3,190", "default", "default"},
                                           BoxPlaceCase{"FarLeft", {-200, 0}, "default", "default", "default"},
                                           BoxPlaceCase{"Above", {50, -191}, "default", "default", "default"},
                                           BoxPlaceCase{"JustBelow", {50, -190}, "165,0", "160,0", "150,0"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace prism::testing
