#pragma once

#include <QAccessible>
#include <QString>
#include <QTextBrowser>
#include <vector>

namespace prism {

// The help's text as a screen reader walks it: Up and Down go from line to
// line of the text as shown (a paragraph, a heading, a row of a table), Tab
// from link to link as the browser does, and each step moves the reader's
// focus to one accessible child naming that line or link, with its role
// (heading, link). What the browser's own text carries besides the words,
// the markers of table frames above all, never reaches the reader. A mouse
// player sees the browser as it always was.
class HelpText : public QTextBrowser {
 public:
  struct Item {
    QString text;
    QAccessible::Role role = QAccessible::Paragraph;
    int position = 0;  // in the document, for scrolling there
  };

  explicit HelpText(QWidget* parent);

  // The lines, then the links; rebuilt whenever the document changes.
  const std::vector<Item>& Items() const;
  int LineCount() const;
  // The child the reader's focus is on, or -1 before the first step.
  int Current() const { return current_; }
  // Back to the first line, as after opening a file.
  void Restart();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void Rebuild() const;
  void FocusItem(int index, bool scroll);
  void FollowAnchor(const QUrl& link);

  mutable std::vector<Item> items_;
  mutable int lines_ = 0;
  mutable bool stale_ = true;
  int current_ = -1;
};

}  // namespace prism
