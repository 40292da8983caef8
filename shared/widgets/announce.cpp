#include "shared/widgets/announce.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>

namespace prism {
namespace {

// Shared by the line and its holder: no relations, children or actions of
// their own.
class PlainAccessible : public QAccessibleInterface {
 public:
  explicit PlainAccessible(QWidget* context) : context_(context) {}

  bool isValid() const override { return !context_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return context_ ? context_->window()->windowHandle() : nullptr; }
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return context_ ? QRect(context_->mapToGlobal(QPoint(0, 0)), context_->size()) : QRect();
  }

 protected:
  QPointer<QWidget> context_;
};

// The line stands in a status bar of its own under the focused widget: a
// reader speaks a label there without the role word ("Beschriftung",
// "label") that it adds to every other label, and the bar, nameless, is
// passed over as mere layout. Being its holder's child also gives the line
// an index, without which Orca takes any object but a label for a dead one.
class AnnouncementHolder : public PlainAccessible {
 public:
  using PlainAccessible::PlainAccessible;
  void Hold(QAccessibleInterface* line) { line_ = line; }

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(context_.data()); }
  QAccessibleInterface* child(int index) const override { return index == 0 ? line_ : nullptr; }
  int childCount() const override { return line_ ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override { return child && child == line_ ? 0 : -1; }
  QString text(QAccessible::Text) const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessible::State state() const override { return {}; }

 private:
  QAccessibleInterface* line_ = nullptr;
};

class AnnouncementAccessible : public PlainAccessible {
 public:
  AnnouncementAccessible(QWidget* context, AnnouncementHolder* holder, QString text)
      : PlainAccessible(context), holder_(holder), text_(std::move(text)) {}

  QAccessibleInterface* parent() const override { return holder_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = true;
    state.readOnly = true;
    return state;
  }

 private:
  AnnouncementHolder* holder_;
  QString text_;
};

// A reader asks for the line's name a little after the focus event; the
// last few lines stay alive for that.
constexpr std::size_t kKeptLines = 4;
int announcements = 0;

}  // namespace

void Announce(QWidget* context, const QString& text) {
  struct Told {
    QAccessible::Id holder;
    QAccessible::Id line;
  };
  static std::deque<Told> told;
  if (!context || text.isEmpty()) return;
  ++announcements;
  // Under the focused widget, the reader hears no names of the windows and
  // panels around the line, only the line.
  QWidget* focused = QApplication::focusWidget();
  QWidget* under = focused && focused->window() == context->window() ? focused : context;
  auto* holder = new AnnouncementHolder(under);
  auto* line = new AnnouncementAccessible(under, holder, text);
  holder->Hold(line);
  told.push_back({QAccessible::registerAccessibleInterface(holder), QAccessible::registerAccessibleInterface(line)});
  QAccessibleEvent event(line, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
  while (told.size() > kKeptLines) {
    QAccessible::deleteAccessibleInterface(told.front().line);
    QAccessible::deleteAccessibleInterface(told.front().holder);
    told.pop_front();
  }
}

void AnnounceLater(QWidget* context, std::function<QString()> text) {
  if (!context) return;
  ++announcements;
  QTimer::singleShot(0, context, [context, text = std::move(text)] {
    Announce(context, text());
    --announcements;  // counted already
  });
}

int AnnouncementCount() { return announcements; }

}  // namespace prism
