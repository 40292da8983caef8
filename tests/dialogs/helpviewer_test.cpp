/*
 * Tests ShowHelp, which opens one reused HelpViewer for a help file read relative to the current
 * directory, and HelpFileFor, which picks a file's English twin. The fixture tests write their own
 * files in a temporary directory. The ShippedHelpTest cases switch into PRISM_DATA_DIR to check
 * the installed help: the terms and keys each language must name, the captions taken from
 * Translate and RuleText, and the accessible tree of headings, lines and links a screen reader
 * walks. They also require the same sections, in order, in German and English, with ScopedLanguage
 * setting the language.
 */
#include "shared/dialogs/helpviewer.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scoped_language.h"

namespace prism {
namespace {

// The viewer reads from the current directory, so each test works in its own.
class HelpViewerTest : public ::testing::Test {
 protected:
  // Saves the old directory before switching so TearDown can restore it; if the temporary
  // directory could not be made, the ASSERT leaves SetUp before the switch.
  void SetUp() override {
    previous = QDir::currentPath();
    ASSERT_TRUE(dir.isValid());
    QDir::setCurrent(dir.path());
  }
  // Without this, later tests would run inside a directory that QTemporaryDir deletes when the
  // fixture is destroyed.
  void TearDown() override { QDir::setCurrent(previous); }

  // Writes into the current directory, the temporary one from SetUp; an ASSERT in a void helper
  // only returns from the helper, so the test itself carries on.
  static void Write(const QString& name, const QByteArray& content) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  QTemporaryDir dir;
  QString previous;
};

// Nothing is written, so prism.hlp is absent; the viewer still opens with the asked-for title and
// shows a German message in place of the text.
TEST_F(HelpViewerTest, MissingFileIsReportedInTheWindow) {
  HelpViewer* viewer = ShowHelp(nullptr, QStringLiteral("prism.hlp"), QStringLiteral("Prismatika - Hilfe"));
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Prismatika - Hilfe"));
  EXPECT_EQ(viewer->Browser()->toPlainText(), QStringLiteral("Die Hilfedatei prism.hlp wurde nicht gefunden."));
}

// Repeated 200 times so the text is long enough to scroll; after moving to the end, a second
// ShowHelp must return the same window with the cursor back at position 0.
TEST_F(HelpViewerTest, PlainTextShownFromItsStartInOneReusedWindow) {
  Write(QStringLiteral("prism.hlp"), QByteArray("Spielregeln\n\nDrei Versuche für jede Ebene.\n").repeated(200));
  HelpViewer* first = ShowHelp(nullptr, QStringLiteral("prism.hlp"), QStringLiteral("Hilfe"));
  first->Browser()->moveCursor(QTextCursor::End);
  HelpViewer* second = ShowHelp(nullptr, QStringLiteral("prism.hlp"), QStringLiteral("Hilfe"));
  EXPECT_EQ(first, second);
  EXPECT_TRUE(second->Browser()->toPlainText().startsWith(QStringLiteral("Spielregeln\n\nDrei Versuche für")));
  EXPECT_EQ(second->Browser()->textCursor().position(), 0);
}

// Escape only hides the viewer: the next ShowHelp returns the same pointer and shows it again.
TEST_F(HelpViewerTest, EscapeClosesAndTheNextCallShowsItAgain) {
  HelpViewer* viewer = ShowHelp(nullptr, QStringLiteral("prism.hlp"), QStringLiteral("Hilfe"));
  QTest::keyClick(viewer->Browser(), Qt::Key_Escape);
  EXPECT_FALSE(viewer->isVisible());
  EXPECT_EQ(ShowHelp(nullptr, QStringLiteral("prism.hlp"), QStringLiteral("Hilfe")), viewer);
  EXPECT_TRUE(viewer->isVisible());
}

// Despite the .hlp name the content is rendered as HTML, so the entity is decoded and no tag shows
// in the text.
TEST_F(HelpViewerTest, HtmlIsRendered) {
  Write(QStringLiteral("pedit.hlp"), "<html><body><h1>Editor</h1><p>Zielbild &amp; Startbild</p></body></html>");
  HelpViewer* viewer = ShowHelp(nullptr, QStringLiteral("pedit.hlp"), QStringLiteral("Hilfe"));
  const QString shown = viewer->Browser()->toPlainText();
  EXPECT_TRUE(shown.contains(QStringLiteral("Zielbild & Startbild")));
  EXPECT_FALSE(shown.contains(QStringLiteral("<h1>")));
}

// Switches to the data directory just for ShowHelp's read and back at once; the viewer keeps the
// text it loaded.
QString ShippedHelpText(const QString& helpFile) {
  const QString previous = QDir::currentPath();
  QDir::setCurrent(QStringLiteral(PRISM_DATA_DIR));
  HelpViewer* viewer = ShowHelp(nullptr, helpFile, QStringLiteral("Hilfe"));
  QDir::setCurrent(previous);
  return viewer->Browser()->toPlainText();
}

TEST(ShippedHelpTest, GameHelpIsGermanHtmlCoveringTheRules) {
  const QString shown = ShippedHelpText(QStringLiteral("prism.hlp"));
  EXPECT_FALSE(shown.contains(QStringLiteral("<h1>")));
  for (const char* term : {"Spielfeld", "Ringe", "1200", "5 Punkte für jeden Zug", "5 Punkte für jede Sekunde",
                           "drei Versuche", "500", "250", "GAME OVER", "Bestenliste", "Löschen", "Alt+N", "Alt+B",
                           "Alt+V", "Alt+I", "Alt+H", "Alt+E"}) {
    EXPECT_TRUE(shown.contains(QString::fromUtf8(term))) << term;
  }
}

TEST(ShippedHelpTest, EditorHelpCoversTheThreeSteps) {
  const QString shown = ShippedHelpText(QStringLiteral("pedit.hlp"));
  EXPECT_FALSE(shown.contains(QStringLiteral("<h1>")));
  for (const char* term : {"Zielbild", "Startbild", "rückwärts", "Level testen", "Ende Test", "Zurücksetzen",
                           "Level speichern", "Neuer Level", "Level laden", "99"}) {
    EXPECT_TRUE(shown.contains(QString::fromUtf8(term))) << term;
  }
}

// The anchor inside the h2 and the bold text inside the link check that markup splits no line:
// each block is one child, a table row reads as its cells joined by ", ", and the link comes after
// the lines as a child of its own.
TEST_F(HelpViewerTest, ArrowsReadLineByLineTabReachesLinksAndNoMarkerIsSpoken) {
  Write(QStringLiteral("prism.hlp"),
        "<html><body><h1>Prismatika</h1><p>Siehe <a href=\"#keys\">die <b>Tasten</b></a>.</p>"
        "<h2><a name=\"keys\"></a>Tasten</h2>"
        "<table><tr><td>T</td><td>Tipp</td></tr><tr><td>L</td><td>L&ouml;sung</td></tr></table>"
        "<p>Ende</p></body></html>");
  HelpViewer* viewer = ShowHelp(nullptr, QStringLiteral("prism.hlp"), QStringLiteral("Hilfe"));
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  HelpText* text = viewer->Browser();
  QAccessibleInterface* help = QAccessible::queryAccessibleInterface(text);
  ASSERT_NE(help, nullptr);
  std::vector<std::pair<QString, QAccessible::Role>> children;
  for (int i = 0; i < help->childCount(); ++i) children.emplace_back(help->child(i)->text(QAccessible::Name), help->child(i)->role());
  const std::vector<std::pair<QString, QAccessible::Role>> expected = {
      {"Prismatika", QAccessible::Heading},   {"Siehe die Tasten.", QAccessible::Paragraph},
      {"Tasten", QAccessible::Heading},       {"T, Tipp", QAccessible::Paragraph},
      {"L, Lösung", QAccessible::Paragraph}, {"Ende", QAccessible::Paragraph},
      {"die Tasten", QAccessible::Link}};
  EXPECT_EQ(children, expected);
  EXPECT_EQ(help->textInterface(), nullptr) << "the browser's raw text, markers and all, is not offered";

  // Where the reader's focus goes after each key: one line or link.
  std::vector<std::pair<QString, QAccessible::Role>> heard;
  // Records the name and role of the focused accessible child, or an empty name with NoRole when
  // nothing has focus.
  const auto hear = [&] {
    QAccessibleInterface* focused = help->focusChild();
    heard.emplace_back(focused ? focused->text(QAccessible::Name) : QString(), focused ? focused->role() : QAccessible::NoRole);
  };
  text->setFocus(Qt::TabFocusReason);
  hear();
  // Trace: focus starts on the first heading; three Downs reach the paragraph, the second heading
  // and the first table row; Tab jumps to the link; Return follows it to the heading holding the
  // keys anchor; Up goes back one line to the paragraph.
  for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Up}) {
    QTest::keyClick(text, static_cast<Qt::Key>(key));
    hear();
  }
  const std::vector<std::pair<QString, QAccessible::Role>> walk = {
      {"Prismatika", QAccessible::Heading}, {"Siehe die Tasten.", QAccessible::Paragraph},
      {"Tasten", QAccessible::Heading},     {"T, Tipp", QAccessible::Paragraph},
      {"die Tasten", QAccessible::Link},    {"Tasten", QAccessible::Heading},
      {"Siehe die Tasten.", QAccessible::Paragraph}};
  EXPECT_EQ(heard, walk);
}

TEST(ShippedHelpTest, EveryHelpReadsAsHeadingsLinesAndLinksWithoutMarkers) {
  const QString previous = QDir::currentPath();
  QDir::setCurrent(QStringLiteral(PRISM_DATA_DIR));
  // Every shipped help in both languages must give non-empty names made only of printable
  // characters below U+FDD0, where the Unicode noncharacters begin, so no markers reach the
  // reader.
  for (const char* file : {"prism.hlp", "prism_en.hlp", "pedit.hlp", "pedit_en.hlp"}) {
    SCOPED_TRACE(file);
    HelpText* text = ShowHelp(nullptr, QString::fromLatin1(file), QStringLiteral("Hilfe"))->Browser();
    QAccessibleInterface* help = QAccessible::queryAccessibleInterface(text);
    int headings = 0, links = 0;
    for (int i = 0; i < help->childCount(); ++i) {
      const QString name = help->child(i)->text(QAccessible::Name);
      EXPECT_FALSE(name.isEmpty()) << i;
      for (const QChar c : name) EXPECT_TRUE(c.isPrint() && c.unicode() < 0xFDD0) << name.toStdString();
      headings += help->child(i)->role() == QAccessible::Heading;
      links += help->child(i)->role() == QAccessible::Link;
    }
    EXPECT_GT(headings, 5);
    EXPECT_GT(links, 5);
  }
  QDir::setCurrent(previous);
}

// HelpFileFor chooses the _en twin only for English and only once that file exists, keeping any
// directory part of the path; ShowHelp under English then shows the twin's text.
TEST_F(HelpViewerTest, EnglishRunsShowTheEnglishTwinWhereItIsInstalled) {
  Write(QStringLiteral("prism.hlp"), "Spielregeln");
  EXPECT_EQ(HelpFileFor(QStringLiteral("prism.hlp"), Language::English), QStringLiteral("prism.hlp"));
  Write(QStringLiteral("prism_en.hlp"), "Rules");
  EXPECT_EQ(HelpFileFor(QStringLiteral("prism.hlp"), Language::English), QStringLiteral("prism_en.hlp"));
  EXPECT_EQ(HelpFileFor(QStringLiteral("prism.hlp"), Language::German), QStringLiteral("prism.hlp"));
  EXPECT_EQ(HelpFileFor(dir.filePath(QStringLiteral("prism.hlp")), Language::English),
            dir.filePath(QStringLiteral("prism_en.hlp")));
  testing_support::ScopedLanguage english(Language::English);
  EXPECT_EQ(ShowHelp(nullptr, QStringLiteral("prism.hlp"), QStringLiteral("Help"))->Browser()->toPlainText(),
            QStringLiteral("Rules"));
}

// The English help names the buttons as the English windows caption them,
// with the keys their underlined letters give.
TEST(ShippedHelpTest, EnglishGameHelpCoversTheRulesButtonsAndKeys) {
  testing_support::ScopedLanguage english(Language::English);
  const QString shown = ShippedHelpText(QStringLiteral("prism.hlp"));
  EXPECT_FALSE(shown.contains(QStringLiteral("Spielfeld")));
  for (const char* term : {"board", "rings", "1200", "5 points for every move", "5 points for every second",
                           "three attempts", "500", "250", "GAME OVER", "High Scores", "Clear", "Keyboard",
                           "Arrow keys", "Space or Enter", "hint", "solution", "level overview", "Esc"}) {
    EXPECT_TRUE(shown.contains(QString::fromUtf8(term))) << term;
  }
  // Each German caption is translated; the English help must name the button without its '&' and
  // give Alt plus the uppercased letter after it, so a caption like "&New Game" would require "New
  // Game" and "Alt+N".
  for (const char* caption : {"&Neues Spiel", "&Bestenliste", "Neuer &Versuch", "&Info", "&Hilfe", "&Ende"}) {
    const QString translated = Translate("GameWindow", caption);
    const qsizetype mnemonic = translated.indexOf(QLatin1Char('&'));
    ASSERT_GE(mnemonic, 0) << caption;
    EXPECT_TRUE(shown.contains(QString(translated).remove(QLatin1Char('&')))) << translated.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Alt+") + translated.at(mnemonic + 1).toUpper()))
        << translated.toStdString();
  }
}

TEST(ShippedHelpTest, EnglishEditorHelpCoversTheStepsButtonsAndKeys) {
  testing_support::ScopedLanguage english(Language::English);
  const QString shown = ShippedHelpText(QStringLiteral("pedit.hlp"));
  EXPECT_FALSE(shown.contains(QStringLiteral("Zielbild")));
  for (const char* term : {"goal", "start", "backwards", "GOAL", "START", "TEST MODE", "99", "Keyboard",
                           "Arrow keys", "Delete or Shift+Space", "Page Up", "check window"}) {
    EXPECT_TRUE(shown.contains(QString::fromUtf8(term))) << term;
  }
  // Window captions come through Translate under EditorWindow and mode captions through RuleText;
  // the English help must quote both exactly as translated.
  for (const char* caption : {"Neuer Level", "Level laden", "Level speichern", "Zurücksetzen", "Info", "Hilfe"})
    EXPECT_TRUE(shown.contains(Translate("EditorWindow", caption))) << caption;
  for (const char* caption : {"Ziel bearbeiten", "Start bearbeiten", "Level testen", "Ende Test"})
    EXPECT_TRUE(shown.contains(RuleText(caption))) << caption;
}

// Each help, in each language, names every key of its program, says how the
// keyboard reaches the board and what a hint costs, and the English help has
// every section of the German one.
TEST(ShippedHelpTest, EachHelpListsEveryKeyInItsLanguage) {
  struct Help {
    const char* file;
    Language language;
    std::vector<const char*> terms;
  };
  // Each entry pairs a file with a language; under English, ShowHelp resolves the file to its
  // English twin, so each help is checked in its own wording.
  const Help helps[] = {
      {"prism.hlp", Language::German,
       {"Umschalt+Tab", "Pfeiltasten", "Leertaste", "Eingabetaste", "Alt+N", "Alt+B", "Alt+V", "Alt+I", "Alt+H",
        "Alt+E", "Alt+O", "Alt+A", "Alt+L", "T", "L", "U", "F1", "Strg+Q", "Esc", "50 Punkte für jeden Tipp",
        "Levelübersicht"}},
      {"prism.hlp", Language::English,
       {"Shift+Tab", "Arrow keys", "Space", "Enter", "Alt+N", "Alt+S", "Alt+A", "Alt+I", "Alt+H", "Alt+Q", "Alt+O",
        "Alt+L", "F1", "Ctrl+Q", "Esc", "50 points for every hint", "Level overview and records", "par",
        "first click or key press"}},
      {"pedit.hlp", Language::German,
       {"Umschalt+Tab", "Pfeiltasten", "Entf", "Bild auf", "Alt+N", "Alt+L", "Alt+S", "Alt+B", "Alt+Z", "Alt+T",
        "Alt+I", "Alt+H", "Alt+O", "Alt+A", "Alt+J", "ß", "P", "D", "F1", "Strg+Q", "Esc"}},
      {"pedit.hlp", Language::English,
       {"Shift+Tab", "Arrow keys", "Delete", "Page Up", "Alt+N", "Alt+L", "Alt+S", "Alt+B", "Alt+Z", "Alt+T",
        "Alt+I", "Alt+H", "Alt+O", "Alt+A", "Alt+Y", "ß", "Show Solution", "F1", "Ctrl+Q", "Esc"}},
  };
  for (const Help& help : helps) {
    SCOPED_TRACE(std::string(help.file) + (help.language == Language::English ? " (English)" : " (German)"));
    testing_support::ScopedLanguage language(help.language);
    const QString shown = ShippedHelpText(QString::fromLatin1(help.file));
    for (const char* term : help.terms) {
      EXPECT_TRUE(shown.contains(QString::fromUtf8(term))) << term;
    }
  }
  // Reads the raw HTML of both language versions, collects the anchor name opening each h2
  // section, and requires identical lists in the same order.
  for (const char* file : {"prism", "pedit"}) {
    QStringList anchors[2];
    for (int english = 0; english < 2; ++english) {
      QFile source(QStringLiteral(PRISM_DATA_DIR "/%1%2.hlp").arg(file, english ? "_en" : ""));
      ASSERT_TRUE(source.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(source.readAll());
      static const QRegularExpression section(QStringLiteral("<h2><a name=\"([a-z]+)\">"));
      for (auto match = section.globalMatch(html); match.hasNext();) anchors[english] << match.next().captured(1);
    }
    EXPECT_EQ(anchors[1], anchors[0]) << file << ": the English help lacks or reorders a section";
  }
}

}  // namespace
}  // namespace prism
