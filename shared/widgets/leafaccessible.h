#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>

class QWidget;

namespace prism {

// A part of a widget that a screen reader meets as an object of its own: a
// board cell, a level of the overview, a line or link of the help. Such a
// part is no QObject, has no children and no relations, and the reader
// cannot rename it; it lives in its owner's window and answers only while
// the owner does. The owner's interface hands the parts out as its children.
class LeafAccessible : public QAccessibleInterface {
 public:
  explicit LeafAccessible(QWidget* owner);

  bool isValid() const override;
  QObject* object() const override;
  QWindow* window() const override;
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  // Only the name; a part has no description, value or help of its own.
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override;

 protected:
  // Null once the owner is gone.
  QWidget* Owner() const { return owner_.data(); }
  // Asked only while isValid().
  virtual QString Name() const = 0;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace prism
