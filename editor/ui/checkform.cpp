/*
 * Builds the check window at fixed pixel positions and acts as the view of flow_, which gets the
 * form's solve service and scrambler. Button clicks, the spin box and demonstration timer ticks go
 * to flow_. flow_ answers through ShowReport, the button-state methods, the timer start and stop,
 * and the shortfall message. Open and every close bracket flow_.Open and flow_.Close.
 */
#include "editor/ui/checkform.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "shared/dialogs/classicfonts.h"
#include "shared/dialogs/desktopwindow.h"
#include "shared/dialogs/dialogstyle.h"
#include "shared/dialogs/messagebox.h"
#include "shared/widgets/placement.h"

namespace prism::editor {
namespace {

// All child geometry below is placed absolutely inside this client area.
constexpr QSize kClientSize(260, 160);

}  // namespace

TCheckForm::TCheckForm(EditorFlow& editorFlow, QWidget* mainWindow)
    : QWidget(mainWindow, kFixedDialogFlags), mainWindow_(mainWindow), flow_(editorFlow, service_, *this, &scrambler_) {
  setWindowTitle(tr("Prüfen"));
  setFixedSize(kClientSize);
  FillBackground(this, kSilver);
  setFont(ClassicFont("MS Sans Serif", 11, FontUnit::Pixels, false));
  // The author goes on editing in the main window; the keys stay there.
  setAttribute(Qt::WA_ShowWithoutActivating);

  auto* bevel = new QFrame(this);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(7, 8, 246, 78);

  verdict_ = new QLabel(this);
  verdict_->setObjectName(QStringLiteral("Verdict"));
  verdict_->setGeometry(15, 14, 230, 16);
  verdict_->setFont(ClassicFont("MS Sans Serif", 11, FontUnit::Pixels, true));
  verdict_->setAccessibleName(tr("Ergebnis der Prüfung"));

  detail_ = new QLabel(this);
  detail_->setObjectName(QStringLiteral("Detail"));
  detail_->setGeometry(15, 32, 230, 48);
  detail_->setWordWrap(true);
  detail_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  detail_->setAccessibleName(tr("Einzelheiten der Prüfung"));

  demonstrate_ = new QPushButton(this);
  demonstrate_->setObjectName(QStringLiteral("Demonstrate"));
  demonstrate_->setGeometry(70, 95, 120, 25);
  connect(demonstrate_, &QPushButton::clicked, this, [this] { flow_.DemonstrateClick(); });

  scrambleMoves_ = new QSpinBox(this);
  scrambleMoves_->setObjectName(QStringLiteral("ScrambleMoves"));
  scrambleMoves_->setGeometry(15, 128, 50, 24);
  scrambleMoves_->setRange(1, kMaxScrambleMoves);
  scrambleMoves_->setValue(10);
  scrambleMoves_->setAccessibleName(tr("Züge für das Verwürfeln"));
  scramble_ = new QPushButton(this);
  scramble_->setObjectName(QStringLiteral("Scramble"));
  scramble_->setGeometry(72, 127, 173, 25);
  connect(scramble_, &QPushButton::clicked, this, [this] { flow_.ScrambleClick(scrambleMoves_->value()); });
  // The caption carries the chosen count, so a new value rebuilds it. The current enabled and
  // running state are passed back unchanged: 15 gives "Verwürfeln auf 15 Züge".
  connect(scrambleMoves_, &QSpinBox::valueChanged, this, [this] { ShowScrambleControls(scramble_->isEnabled(), scrambleRunning_); });
  EnterPressesFocusedButton(this);

  // Each timeout lets flow_ play one demonstration step.
  demonstrationTimer_.setInterval(kDemonstrationStepMs);
  connect(&demonstrationTimer_, &QTimer::timeout, this, [this] { flow_.DemonstrationTick(); });
  // Both controls start disabled until flow_ reports a level.
  ShowDemonstrationButton(false, false);
  ShowScrambleControls(false, false);
}

void TCheckForm::Open() {
  // An open window is only raised, so flow_.Open never runs twice and the window keeps its place.
  if (isVisible()) {
    raise();
    return;
  }
  PlaceBeside(this, mainWindow_);
  show();
  flow_.Open();
}

// Every way of closing, the close box and Escape alike, reaches flow_.Close here.
void TCheckForm::closeEvent(QCloseEvent* event) {
  flow_.Close();
  QWidget::closeEvent(event);
}

void TCheckForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // close() rather than hide(), so closeEvent still calls flow_.Close.
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

QString TCheckForm::MovesText(int moves) const {
  // Only exactly 1 takes the singular; 0 gives "0 Züge".
  return moves == 1 ? tr("1 Zug") : tr("%1 Züge").arg(moves);
}

QString TCheckForm::UnsolvableText(const CheckReport& report) const {
  switch (report.reason) {
    case UnsolvableReason::StonesDiffer: return tr("Start und Ziel enthalten verschiedene Steine.");
    case UnsolvableReason::EmptyCellsDiffer:
      return tr("Start und Ziel lassen verschiedene Felder frei; kein Stein zieht auf ein leeres Feld.");
    case UnsolvableReason::StoneCannotReach: return tr("Ein Stein kann kein Zielfeld seiner Farbe erreichen.");
    case UnsolvableReason::NoLayoutIsGoal:
      // A count of 1 means only the start is reachable. A count of 0 or less gets the text without
      // a number.
      if (report.reachableLayouts == 1) return tr("Kein Stein kann ziehen.");
      if (report.reachableLayouts > 1) {
        return tr("Keine der %1 erreichbaren Stellungen ist das Ziel.").arg(report.reachableLayouts);
      }
      return tr("Keine erreichbare Stellung ist das Ziel.");
    // NoSequence, and any reason the switch does not return for, get the general text below.
    case UnsolvableReason::NoSequence: break;
  }
  return tr("Keine Zugfolge führt vom Start zum Ziel.");
}

void TCheckForm::ShowReport(const CheckReport& report) {
  QString verdict, detail;
  switch (report.status) {
    case CheckStatus::EmptyGoal:
      verdict = tr("Kein Ziel");
      detail = tr("Das Zielbild ist leer.");
      break;
    case CheckStatus::EmptyStart:
      verdict = tr("Kein Start");
      detail = tr("Das Startbild ist leer. Es entsteht aus dem Ziel, sobald der Start bearbeitet wird.");
      break;
    case CheckStatus::Unscrambled:
      verdict = tr("0 Züge");
      detail = tr("Start und Ziel sind gleich: der Start ist noch nicht verwürfelt.");
      break;
    case CheckStatus::Searching:
      if (!report.boundsKnown) {
        verdict = tr("Suche läuft…");
        detail = tr("Die kürzeste Lösung wird gesucht.");
      } else {
        // A negative upperBound means no solution is known yet. Bounds 8 and 12 read "Zwischen 8
        // und 12 Zügen", and bound 8 alone reads "Mindestens 8 Züge".
        verdict = report.upperBound >= 0 ? tr("Zwischen %1 und %2 Zügen").arg(report.lowerBound).arg(report.upperBound)
                                         : tr("Mindestens %1").arg(MovesText(report.lowerBound));
        detail = tr("Suche läuft…");
      }
      break;
    case CheckStatus::Proven:
      // For a proven result, the lower bound is the solution's length.
      verdict = tr("Kürzeste Lösung: %1").arg(MovesText(report.lowerBound));
      detail = tr("Bewiesen: keine Lösung ist kürzer.");
      break;
    case CheckStatus::Unsolvable:
      verdict = tr("Unlösbar");
      detail = UnsolvableText(report);
      break;
    case CheckStatus::NotProven:
      verdict = tr("Nicht bewiesen");
      detail = report.upperBound >= 0
                   ? tr("Die Suchzeit ist um. Beste bekannte Lösung: %1; keine Lösung hat weniger als %2.")
                         .arg(MovesText(report.upperBound), MovesText(report.lowerBound))
                   : tr("Die Suchzeit ist um, ohne Lösung. Jede Lösung hätte mindestens %1.")
                         .arg(MovesText(report.lowerBound));
      break;
  }
  verdict_->setText(verdict);
  detail_->setText(detail);
}

void TCheckForm::ShowDemonstrationButton(bool enabled, bool running) {
  // The accessible name follows the caption, so the running state is also announced.
  const QString caption = running ? tr("Vorführung beenden") : tr("Lösung vorführen");
  demonstrate_->setText(caption);
  demonstrate_->setAccessibleName(caption);
  demonstrate_->setEnabled(enabled);
}

void TCheckForm::StartDemonstrationTimer() { demonstrationTimer_.start(); }

void TCheckForm::StopDemonstrationTimer() { demonstrationTimer_.stop(); }

void TCheckForm::ShowScrambleControls(bool enabled, bool running) {
  // Stored for the spin box handler, which has to rebuild the caption without changing this state.
  scrambleRunning_ = running;
  const QString caption =
      running ? tr("Verwürfeln abbrechen") : tr("Verwürfeln auf %1 Züge").arg(scrambleMoves_->value());
  scramble_->setText(caption);
  scramble_->setAccessibleName(caption);
  scramble_->setEnabled(enabled);
  // While a scramble runs, the spin box is locked and the caption shows the cancel text instead of
  // the count.
  scrambleMoves_->setEnabled(enabled && !running);
}

void TCheckForm::ShowScrambleShortfall(int asked, int reached) {
  // flow_ reports the largest count it reached when the asked count could not be met.
  ShowMessageBox(this, MessageKind::Information,
                 tr("Auf %1 Züge ließ sich dieses Ziel nicht verwürfeln; erreicht wurden höchstens %2 Züge.")
                     .arg(asked)
                     .arg(reached),
                 std::nullopt);
}

}  // namespace prism::editor
