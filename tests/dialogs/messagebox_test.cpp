/*
 * Tests ShowMessageBox and the helpers built on it. They check the German title per MessageKind,
 * the German captions and the Mb flag each button returns, and what Escape, the close box and
 * Enter answer. They also check carriage returns becoming line breaks, placement at a corner or
 * centred, the I/O error text, and RunOrReportStartFailure turning a thrown start error into a
 * Fehler box with status 1. Each box is modal, so SeeNextBox queues a zero-delay timer. The timer
 * copies what the active box shows into a SeenBox and then runs the closing action.
 */
#include "shared/dialogs/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace prism {
namespace {

// A record of an open box, checked by the test after ShowMessageBox has returned.
struct SeenBox {
  QString title;
  QString text;
  QStringList buttons;
  QPoint pos;
  QRect frame;
};

// Notes what the next box to open shows and lets `act` close it.
void SeeNextBox(SeenBox& seen, const std::function<void(QMessageBox&)>& act) {
  // seen is captured by reference and must outlive the box. act is copied because, when SeeNextBox
  // is called directly, the caller's temporary function ends before the timer fires.
  QTimer::singleShot(0, [&seen, act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.title = box->windowTitle();
    seen.text = box->text();
    // Captions are kept in the box's own button order.
    for (QAbstractButton* button : box->buttons()) seen.buttons.append(button->text());
    seen.pos = box->pos();
    seen.frame = box->frameGeometry();
    act(*box);
  });
}

// Shows a box and lets `act` close it while it is open.
int ShowAndAct(MessageKind kind, const QString& text, std::optional<QPoint> topLeft, int buttons, SeenBox& seen,
               const std::function<void(QMessageBox&)>& act) {
  SeeNextBox(seen, act);
  return ShowMessageBox(nullptr, kind, text, topLeft, buttons);
}

// Matches the exact caption, ampersand included, and returns null when none matches.
QAbstractButton* ButtonNamed(QMessageBox& box, const QString& caption) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

TEST(MessageBoxTest, GermanTitlesByKind) {
  const std::pair<MessageKind, QString> kinds[] = {
      {MessageKind::Warning, QStringLiteral("Warnung")},
      {MessageKind::Error, QStringLiteral("Fehler")},
      {MessageKind::Information, QStringLiteral("Information")},
      {MessageKind::Confirmation, QStringLiteral("Bestätigung")},
  };
  for (const auto& [kind, title] : kinds) {
    SeenBox seen;
    ShowAndAct(kind, QStringLiteral("x"), std::nullopt, MbOk, seen, [](QMessageBox& box) { box.buttons()[0]->click(); });
    EXPECT_EQ(seen.title, title);
  }
}

TEST(MessageBoxTest, ButtonsCarryGermanCaptionsAndReportTheChoice) {
  SeenBox seen;
  const int answer = ShowAndAct(MessageKind::Confirmation, QStringLiteral("Speichern?"), std::nullopt,
                                MbYes | MbNo | MbCancel, seen,
                                [](QMessageBox& box) { ButtonNamed(box, QStringLiteral("&Nein"))->click(); });
  EXPECT_EQ(answer, MbNo);
  // Sorted because the box lays out its buttons in its own order, not in the order of the flags.
  seen.buttons.sort();
  EXPECT_EQ(seen.buttons, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("Abbrechen")}));

  SeenBox abortBox;
  // "&Abbrechen" is the Abort button, while the plain "Abbrechen" above is Cancel.
  EXPECT_EQ(ShowAndAct(MessageKind::Error, QStringLiteral("x"), std::nullopt, MbAbort | MbOk, abortBox,
                       [](QMessageBox& box) { ButtonNamed(box, QStringLiteral("&Abbrechen"))->click(); }),
            MbAbort);
}

TEST(MessageBoxTest, EscapeCountsAsCancel) {
  SeenBox seen;
  EXPECT_EQ(ShowAndAct(MessageKind::Confirmation, QStringLiteral("x"), std::nullopt, MbYes | MbNo | MbCancel, seen,
                       [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
            MbCancel);
  // Without a Cancel button, Escape answers No.
  EXPECT_EQ(ShowAndAct(MessageKind::Confirmation, QStringLiteral("x"), std::nullopt, MbYes | MbNo, seen,
                       [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
            MbNo);
}

// The editor's save question: Esc answers "&Nein", the close box "&Abbrechen".
TEST(MessageBoxTest, EscapeKeyCanAnswerApartFromTheCloseBox) {
  const int buttons = MbYes | MbNo | MbAbort;
  const auto ask = [&](const std::function<void(QMessageBox&)>& act) {
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) act(*box);
    });
    // The last argument sets Escape's answer apart from the close box's, which answers Abort here.
    return ShowMessageBox(nullptr, MessageKind::Confirmation, QStringLiteral("x"), std::nullopt, buttons, MbNo);
  };
  EXPECT_EQ(ask([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }), MbNo);
  EXPECT_EQ(ask([](QMessageBox& box) { box.close(); }), MbAbort);
  EXPECT_EQ(ask([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }), MbYes);
}

TEST(MessageBoxTest, EnterAnswersWithTheFocusedButton) {
  const std::pair<QString, int> answers[] = {
      {QStringLiteral("&Ja"), MbYes}, {QStringLiteral("&Nein"), MbNo}, {QStringLiteral("&Abbrechen"), MbAbort}};
  for (const auto& [caption, answer] : answers) {
    // Capturing caption by reference holds because ShowMessageBox blocks in this loop pass until
    // the timer has run.
    QTimer::singleShot(0, [&caption] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      // The box must be active before setFocus takes effect for the Return sent below.
      ASSERT_TRUE(QTest::qWaitForWindowActive(box));
      QAbstractButton* button = ButtonNamed(*box, caption);
      button->setFocus(Qt::TabFocusReason);
      ASSERT_EQ(QApplication::focusWidget(), button);
      QTest::keyClick(button, Qt::Key_Return);
    });
    // Escape's answer is No, yet Enter answers with the focused button, whichever it is.
    EXPECT_EQ(ShowMessageBox(nullptr, MessageKind::Confirmation, QStringLiteral("x"), std::nullopt,
                             MbYes | MbNo | MbAbort, MbNo),
              answer)
        << caption.toStdString();
  }
}

TEST(MessageBoxTest, CarriageReturnBreaksTheLine) {
  SeenBox seen;
  ShowAndAct(MessageKind::Error, QStringLiteral("Kann Datei PRISM.DAT nicht finden.\r\rProgramm wird beendet."),
             std::nullopt, MbOk, seen, [](QMessageBox& box) { box.buttons()[0]->click(); });
  // Each carriage return becomes a newline, so two of them leave an empty line.
  EXPECT_EQ(seen.text, QStringLiteral("Kann Datei PRISM.DAT nicht finden.\n\nProgramm wird beendet."));
}

TEST(MessageBoxTest, PlacedAtTheGivenCornerOrCentred) {
  SeenBox placed;
  ShowAndAct(MessageKind::Error, QStringLiteral("x"), QPoint(120, 150), MbOk, placed,
             [](QMessageBox& box) { box.buttons()[0]->click(); });
  EXPECT_EQ(placed.pos, QPoint(120, 150));

  SeenBox centred;
  ShowAndAct(MessageKind::Information, QStringLiteral("x"), std::nullopt, MbOk, centred,
             [](QMessageBox& box) { box.buttons()[0]->click(); });
  const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
  // Allows two pixels of rounding between the frame centre and the screen centre.
  EXPECT_LE((centred.frame.center() - screenCentre).manhattanLength(), 2);
}

TEST(MessageBoxTest, IoErrorNamesFileAndReason) {
  SeenBox seen;
  SeeNextBox(seen, [](QMessageBox& box) { box.buttons()[0]->click(); });
  ShowIoError(nullptr, QStringLiteral("PScore.dat"), QStringLiteral("Kein Platz auf dem Gerät"));
  EXPECT_EQ(seen.title, QStringLiteral("Fehler"));
  // The file name appears quoted on a fixed first line, with the reason below it.
  EXPECT_EQ(seen.text, QStringLiteral("Ein-/Ausgabefehler bei Datei 'PScore.dat':\nKein Platz auf dem Gerät"));
}

TEST(MessageBoxTest, StartThatCannotGoOnShowsFehlerAndEndsWithStatusOne) {
  SeenBox seen;
  SeeNextBox(seen, [](QMessageBox& box) { box.buttons()[0]->click(); });
  const int status =
      RunOrReportStartFailure([]() -> int { throw std::runtime_error("Das Bild Ring.bmp ist nicht lesbar."); });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(seen.title, QStringLiteral("Fehler"));
  // The thrown message becomes the box text, followed by an empty line and a fixed closing
  // sentence.
  EXPECT_EQ(seen.text, QStringLiteral("Das Bild Ring.bmp ist nicht lesbar.\n\nProgramm wird beendet."));
  // When nothing is thrown, the callable's own return value comes back unchanged.
  EXPECT_EQ(RunOrReportStartFailure([] { return 7; }), 7);
}

}  // namespace
}  // namespace prism
