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

class AnnouncementAccessible : public QAccessibleInterface {
 public:
  AnnouncementAccessible(QWidget* context, QString text) : context_(context), text_(std::move(text)) {}

  bool isValid() const override { return !context_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return context_ ? context_->window()->windowHandle() : nullptr; }
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(context_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return context_ ? QRect(context_->mapToGlobal(QPoint(0, 0)), context_->size()) : QRect();
  }
  // A line of text: Orca speaks a focused label with its role word after it,
  // the one role it speaks for an object no widget holds as a child.
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = true;
    state.readOnly = true;
    return state;
  }

 private:
  QPointer<QWidget> context_;
  QString text_;
};

// A reader asks for the line's name a little after the focus event; the
// last few lines stay alive for that.
constexpr std::size_t kKeptLines = 4;
int announcements = 0;

}  // namespace

void Announce(QWidget* context, const QString& text) {
  static std::deque<QAccessible::Id> lines;
  if (!context || text.isEmpty()) return;
  ++announcements;
  // Under the focused widget, the reader hears no names of the windows and
  // panels around the line, only the line.
  QWidget* focused = QApplication::focusWidget();
  auto* line = new AnnouncementAccessible(focused && focused->window() == context->window() ? focused : context, text);
  lines.push_back(QAccessible::registerAccessibleInterface(line));
  QAccessibleEvent event(line, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
  while (lines.size() > kKeptLines) {
    QAccessible::deleteAccessibleInterface(lines.front());
    lines.pop_front();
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
