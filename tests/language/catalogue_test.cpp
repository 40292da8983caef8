/*
 * Checks the committed English translation catalogue against the German source texts of the code,
 * and checks how the program looks texts up at run time. A small reader turns the catalogue's XML
 * into one record per message, with its context, source, translation and translation type. The
 * tests use these records to find unfinished or obsolete entries, entries out of step with the
 * code, and lost placeholders, ampersands or trailing newlines. The last tests check the embedded
 * compiled catalogue, the switch of languages and placeholder filling. main creates the
 * QCoreApplication the translators need.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include "core/translatable.h"
#include "scoped_language.h"
#include "shared/language/language.h"

namespace prism {
namespace {

using testing_support::ScopedLanguage;

// Appended to every catalogue failure so that the message tells how to bring the catalogue up to
// date.
constexpr const char* kHowToUpdate =
    "; run scripts/update-translations.sh, translate what it marks unfinished and commit translations/";

struct Message {
  QString context, source, translation, type;
};

// The reader keeps the most recent context name and assigns it to each message that follows. A
// source or translation element belongs to the last message opened. The guard against an empty
// list keeps a stray element from writing into nothing.
std::vector<Message> ReadCatalogue(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  // lupdate writes a carriage return as an element of its own; as a
  // character reference it reads as part of the text.
  const QByteArray content = file.readAll().replace(R"(<byte value="xd"/>)", "&#13;");
  std::vector<Message> messages;
  QXmlStreamReader xml(content);
  QString context;
  while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndDocument) {
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      messages.push_back({context, {}, {}, {}});
    } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
      messages.back().source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
      // An empty type means a finished entry; lupdate marks others, for example as "unfinished".
      messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
      messages.back().translation = xml.readElementText();
    }
  }
  // Malformed XML fails the test but still returns whatever messages were read before the error.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

QString Described(const Message& m) { return m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"'); }

TEST(EnglishCatalogue, IsFinishedAndHoldsNothingObsolete) {
  const std::vector<Message> messages = ReadCatalogue(QStringLiteral(PRISM_CATALOGUE));
  // Requiring more than 50 entries catches a reader that silently found almost nothing.
  EXPECT_GT(messages.size(), 50u);
  for (const Message& m : messages) {
    // Any type attribute at all counts as a failure, so both unfinished and obsolete entries are
    // caught.
    EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << ": " << Described(m).toStdString() << kHowToUpdate;
    EXPECT_FALSE(m.translation.isEmpty()) << Described(m).toStdString() << kHowToUpdate;
  }
}

// What lupdate makes of the sources today is what is committed: no text in
// the code that the catalogue lacks, none in the catalogue the code dropped.
TEST(EnglishCatalogue, HoldsEveryTextOfTheCode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // lupdate runs on a copy in a temporary folder, so the test never rewrites the committed
  // catalogue.
  const QString copy = dir.filePath(QStringLiteral("prismatika_en.ts"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(PRISM_CATALOGUE), copy));
  QProcess update;
  update.start(QStringLiteral("bash"), {QStringLiteral(PRISM_SOURCE_DIR "/scripts/update-translations.sh"), copy});
  // The script gets up to two minutes; a timeout fails without comparing anything.
  ASSERT_TRUE(update.waitForFinished(120000));
  ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
  QFile committed(QStringLiteral(PRISM_CATALOGUE)), updated(copy);
  ASSERT_TRUE(committed.open(QIODevice::ReadOnly) && updated.open(QIODevice::ReadOnly));
  const QByteArray before = committed.readAll(), after = updated.readAll();
  // Equal bytes end the test at once; only on a difference are both files parsed to list what
  // changed.
  if (before == after) return;
  std::vector<Message> old = ReadCatalogue(QStringLiteral(PRISM_CATALOGUE)), now = ReadCatalogue(copy);
  std::string changes;
  for (const Message& m : now)
    if (m.type == QLatin1String("unfinished")) changes += "\n  new: " + Described(m).toStdString();
  for (const Message& m : old) {
    // A message counts as kept when its context and source both still appear, whatever its
    // translation is.
    const bool kept = std::any_of(now.begin(), now.end(), [&](const Message& n) {
      return n.context == m.context && n.source == m.source;
    });
    if (!kept) changes += "\n  gone from the code: " + Described(m).toStdString();
  }
  ADD_FAILURE() << "translations/prismatika_en.ts is not up to date with the code" << kHowToUpdate << changes;
}

// Placeholders and mnemonics are what the code relies on: a lost %1 drops
// a file name, a doubled & a shortcut.
TEST(EnglishCatalogue, KeepsPlaceholdersMnemonicsAndLineCounts) {
  // Placeholders are sorted before they are compared, so a translation may reorder them. For
  // example, "%2 vor %1" gives "%1 %2", and the English must hold the same multiset.
  static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
  for (const Message& m : ReadCatalogue(QStringLiteral(PRISM_CATALOGUE))) {
    auto markers = [](const QString& text) {
      QStringList found;
      for (auto match = placeholder.globalMatch(text); match.hasNext();) found << match.next().captured();
      found.sort();
      return found.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(markers(m.translation), markers(m.source)) << Described(m).toStdString();
    EXPECT_EQ(m.translation.count(QLatin1Char('&')), m.source.count(QLatin1Char('&'))) << Described(m).toStdString();
    EXPECT_EQ(m.translation.endsWith(QLatin1Char('\n')), m.source.endsWith(QLatin1Char('\n')))
        << Described(m).toStdString();
  }
}

TEST(EnglishCatalogue, IsEmbeddedInTheProgram) {
  QTranslator embedded;
  // The path points into the compiled-in Qt resources, so this passes only if the .qm file was
  // built into the binary.
  ASSERT_TRUE(embedded.load(QStringLiteral(":/translations/prismatika_en.qm")));
  EXPECT_EQ(embedded.translate("MessageBox", "Fehler"), QStringLiteral("Error"));
}

TEST(Translate, GivesTheTextOfTheLanguageOfTheRun) {
  // Without a ScopedLanguage the run is German, so every lookup returns its German source
  // unchanged.
  EXPECT_EQ(Translate("MessageBox", "Abbrechen"), QStringLiteral("Abbrechen"));
  EXPECT_EQ(RuleText("Level testen"), QStringLiteral("Level testen"));
  EXPECT_EQ(Translated("Keine Berechtigung."), "Keine Berechtigung.");
  {
    ScopedLanguage english(Language::English);
    EXPECT_EQ(Translate("MessageBox", "Abbrechen"), QStringLiteral("Cancel"));
    // Plain QCoreApplication lookups must answer in English while the scope lasts, and not only
    // the project's wrappers.
    EXPECT_EQ(QCoreApplication::translate("MessageBox", "&Ja"), QStringLiteral("&Yes"));
    // The rules' texts, whole or as the pieces they are built from.
    EXPECT_EQ(RuleText("Level testen"), QStringLiteral("Test Level"));
    EXPECT_EQ(Translated("Keine Berechtigung."), "Permission denied.");
    // A text that is no catalogue entry (a file name, a built message) stays as it is.
    EXPECT_EQ(RuleText("prism.dat"), QStringLiteral("prism.dat"));
  }
  // Once the scope ends, the same lookups are German again.
  EXPECT_EQ(Translate("MessageBox", "Abbrechen"), QStringLiteral("Abbrechen"));
  EXPECT_EQ(Translated("Keine Berechtigung."), "Keine Berechtigung.");
}

TEST(Filled, PutsEachValueInItsPlaceOnce) {
  // Each %n is replaced by the nth value in a single pass, so "%2 vor %1" with a, b gives "b vor
  // a". A value that itself contains a placeholder is not expanded again. A %n with no value and a
  // % with no digit stay as they are.
  EXPECT_EQ(Filled("%2 vor %1", {"a", "b"}), "b vor a");
  // A value that looks like a placeholder stays as it is.
  EXPECT_EQ(Filled("Datei %1:\r%2", {"%2.dat", "weg"}), "Datei %2.dat:\rweg");
  EXPECT_EQ(Filled("%1 und %3", {"x"}), "x und %3");
  EXPECT_EQ(Filled("100%", {"x"}), "100%");
}

}  // namespace
}  // namespace prism

// A QCoreApplication exists for the whole run, because installed translators and
// QCoreApplication::translate work through the application object.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
