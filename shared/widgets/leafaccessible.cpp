/*
 * Implements the fixed, childless parts of LeafAccessible so that a subclass supplies only Name().
 * Every tree query answers empty, and the parent is the owner widget's own interface. Validity and
 * window follow the owner through a guarded pointer that turns null once the owner is destroyed.
 */
#include "shared/widgets/leafaccessible.h"

#include <QWidget>
#include <QWindow>

namespace prism {

LeafAccessible::LeafAccessible(QWidget* owner) : owner_(owner) {}

bool LeafAccessible::isValid() const { return !owner_.isNull(); }

QObject* LeafAccessible::object() const { return nullptr; }

// The window handle is taken from the owner's top-level widget, so a part nested deep inside still
// reports its window.
QWindow* LeafAccessible::window() const { return owner_ ? owner_->window()->windowHandle() : nullptr; }

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> LeafAccessible::relations(
    QAccessible::Relation) const {
  return {};
}

QAccessibleInterface* LeafAccessible::focusChild() const { return nullptr; }

QAccessibleInterface* LeafAccessible::childAt(int, int) const { return nullptr; }

QAccessibleInterface* LeafAccessible::parent() const {
  // The interface is looked up on each call rather than kept.
  return QAccessible::queryAccessibleInterface(owner_.data());
}

QAccessibleInterface* LeafAccessible::child(int) const { return nullptr; }

int LeafAccessible::childCount() const { return 0; }

int LeafAccessible::indexOfChild(const QAccessibleInterface*) const { return -1; }

QString LeafAccessible::text(QAccessible::Text t) const {
  // Checking isValid() first keeps Name() to its precondition; any other text kind, or a gone
  // owner, gives an empty string.
  return t == QAccessible::Name && isValid() ? Name() : QString();
}

void LeafAccessible::setText(QAccessible::Text, const QString&) {}

}  // namespace prism
