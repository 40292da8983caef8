/*
 * Gives a QTextBrowser a model a screen reader can walk. Rebuild flattens the document into items,
 * the lines first (paragraphs, headings, table rows joined) and then the links, and runs lazily
 * after any change. HelpTextAccessible exposes the items as children, made on demand and kept by
 * registered id. HelpItemAccessible reports each item's text, role and on-screen box. HelpText's
 * key, focus and Tab handling move current_ between items and send a Focus event naming that
 * child, which is what the reader announces.
 */
#include "shared/dialogs/helptext.h"

#include <QAccessibleWidget>
#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>

#include "shared/widgets/leafaccessible.h"

namespace prism {
namespace {

// A line as it is spoken: the characters the document keeps for its own
// structure (frame and paragraph markers, line breaks) become spaces.
QString Spoken(QString text) {
  // Each structural character becomes one space; simplified() then trims the ends and collapses
  // runs, so two paragraph markers between words give a single space.
  for (QChar& c : text) {
    const char16_t u = c.unicode();
    if (u == 0xFDD0 || u == 0xFDD1 || u == 0x2028 || u == 0x2029 || u == 0xFFFC || u == 0x00A0 || u == '\n' ||
        u == '\t') {
      c = QLatin1Char(' ');
    }
  }
  return text.simplified();
}

class HelpItemAccessible : public LeafAccessible {
 public:
  HelpItemAccessible(HelpText* help, int index) : LeafAccessible(help), index_(index) {}

  bool isValid() const override {
    // The index survives a rebuild, so a document that shrank below it makes this child invalid
    // rather than reading past the vector.
    return LeafAccessible::isValid() && index_ < static_cast<int>(Help()->Items().size());
  }
  QRect rect() const override {
    if (!isValid()) return {};
    const HelpText* help = Help();
    // The block's layout box is in document coordinates; subtracting the scroll offsets puts it in
    // viewport coordinates before it is mapped to the screen.
    const QTextBlock block = help->document()->findBlock(help->Items()[static_cast<std::size_t>(index_)].position);
    QRectF box = help->document()->documentLayout()->blockBoundingRect(block);
    box.translate(-help->horizontalScrollBar()->value(), -help->verticalScrollBar()->value());
    return {help->viewport()->mapToGlobal(box.toRect().topLeft()), box.toRect().size()};
  }
  QAccessible::Role role() const override {
    return isValid() ? Help()->Items()[static_cast<std::size_t>(index_)].role : QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    const HelpText* help = Help();
    QAccessible::State state;
    // Orca calls a focusable paragraph that cannot be edited "read only"
    // after every line; the reader's focus reaches it all the same.
    state.focusable = role() != QAccessible::Paragraph;
    // Only the child matching current_ is focused, and only while the browser itself holds the
    // keyboard focus.
    state.focused = help && help->hasFocus() && help->Current() == index_;
    return state;
  }

 protected:
  QString Name() const override { return Help()->Items()[static_cast<std::size_t>(index_)].text; }

 private:
  HelpText* Help() const { return static_cast<HelpText*>(Owner()); }

  int index_;
};

class HelpTextAccessible : public QAccessibleWidget {
 public:
  explicit HelpTextAccessible(HelpText* help) : QAccessibleWidget(help, QAccessible::Document), help_(help) {}
  ~HelpTextAccessible() override {
    // Only slots that child() filled hold a registered interface; slots never asked for stay 0 and
    // are skipped.
    for (QAccessible::Id id : ids_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }

  int childCount() const override { return static_cast<int>(help_->Items().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // ids_ grows to the highest index asked for; a slot is registered on its first request and the
    // same interface is returned afterwards.
    if (ids_.size() <= static_cast<std::size_t>(index)) ids_.resize(static_cast<std::size_t>(index) + 1, 0);
    QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new HelpItemAccessible(help_, index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t index = 0; index < ids_.size(); ++index) {
      // A linear search over the registered children; an interface that was never handed out gives
      // -1.
      if (ids_[index] != 0 && QAccessible::accessibleInterface(ids_[index]) == child) return static_cast<int>(index);
    }
    return -1;
  }
  // No hit testing is offered, so a pointer position never resolves to a child.
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override {
    return help_->hasFocus() && help_->Current() >= 0 ? child(help_->Current()) : nullptr;
  }
  // The words are in the children; the browser's own text, markers and all,
  // is not offered.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? help_->window()->windowTitle() : QString();
  }

 private:
  HelpText* help_;
  mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* HelpTextFactory(const QString&, QObject* object) {
  if (auto* help = dynamic_cast<HelpText*>(object); help != nullptr) return new HelpTextAccessible(help);
  return nullptr;
}

}  // namespace

HelpText::HelpText(QWidget* parent) : QTextBrowser(parent) {
  // The function-local static installs the factory once per process, when the first HelpText is
  // built.
  static const bool installed = [] {
    QAccessible::installFactory(HelpTextFactory);
    return true;
  }();
  static_cast<void>(installed);
  // Any edit only marks the items stale; the rebuild happens on the next Items or LineCount call.
  connect(document(), &QTextDocument::contentsChanged, this, [this] { stale_ = true; });
  connect(this, &QTextBrowser::anchorClicked, this, &HelpText::FollowAnchor);
}

void HelpText::Rebuild() const {
  // The cache is mutable, so const readers such as Items and LineCount can refresh it.
  if (!stale_) return;
  stale_ = false;
  items_.clear();
  std::vector<Item> links;
  const QTextTable* lastTable = nullptr;
  int lastRow = -1;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const QString text = Spoken(block.text());
    // The link fragments of the block, a link split by formatting kept whole.
    QString href;
    // Consecutive fragments with the same href extend the last link, so a link bold in its middle
    // stays one item; a fragment that is not a link resets href, so a later link to the same
    // target starts a new item.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      const QString target = format.isAnchor() ? format.anchorHref() : QString();
      if (!target.isEmpty() && target == href && !links.empty()) {
        links.back().text += fragment.text();
      } else if (!target.isEmpty()) {
        links.push_back({fragment.text(), QAccessible::Link, fragment.position()});
      }
      href = target;
    }
    // Links are gathered before this test, so a link is kept even where the spoken line comes out
    // blank.
    if (text.isEmpty()) continue;
    // A row of a table is one line, its cells joined.
    const QTextCursor at(block);
    const QTextTable* table = at.currentTable();
    const int row = table ? table->cellAt(at).row() : -1;
    // Non-empty blocks in the same table row join into one item: cells "Key" and "Action" give
    // "Key, Action". Blocks outside a table never merge, because table is null for them.
    if (table && table == lastTable && row == lastRow && !items_.empty()) {
      items_.back().text += QStringLiteral(", ") + text;
      continue;
    }
    lastTable = table;
    lastRow = row;
    // Any heading level gives Heading; every other line, table rows included, is a Paragraph.
    const QAccessible::Role role = block.blockFormat().headingLevel() > 0 ? QAccessible::Heading : QAccessible::Paragraph;
    items_.push_back({text, role, block.position()});
  }
  // lines_ is the split point: indexes below it are lines, and those at or above it are links in
  // document order.
  lines_ = static_cast<int>(items_.size());
  // Link text is cleaned only after merging, so split pieces are joined before their spaces are
  // collapsed.
  for (Item& link : links) link.text = Spoken(link.text);
  items_.insert(items_.end(), links.begin(), links.end());
}

const std::vector<HelpText::Item>& HelpText::Items() const {
  Rebuild();
  return items_;
}

int HelpText::LineCount() const {
  Rebuild();
  return lines_;
}

void HelpText::Restart() { current_ = -1; }

void HelpText::FocusItem(int index, bool scroll) {
  // Out-of-range indexes, -1 included, change nothing: neither current_, nor the view, nor the
  // reader's focus.
  if (index < 0 || index >= static_cast<int>(Items().size())) return;
  current_ = index;
  if (scroll) {
    // The line's top in view, the view moved only when it is not.
    const QTextBlock block = document()->findBlock(items_[static_cast<std::size_t>(index)].position);
    const QRectF box = document()->documentLayout()->blockBoundingRect(block);
    QScrollBar* bar = verticalScrollBar();
    // Scrolls only when the block sticks out above or below the viewport, and then puts its top at
    // the top of the view, so a block taller than the view shows from its start.
    if (box.top() < bar->value() || box.bottom() > bar->value() + viewport()->height()) {
      bar->setValue(static_cast<int>(box.top()));
    }
  }
  // The Focus event names the child index, and the reader announces that item.
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(index);
  QAccessible::updateAccessibility(&event);
}

void HelpText::keyPressEvent(QKeyEvent* event) {
  // The keypad modifier is masked out, so the arrows on the number pad count as plain keys.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const int lines = LineCount();
  if (plain && lines > 0) {
    // From a link, the lines go on from the line holding it.
    int line = current_;
    if (current_ >= lines) {
      const int position = items_[static_cast<std::size_t>(current_)].position;
      line = 0;
      while (line + 1 < lines && items_[static_cast<std::size_t>(line + 1)].position <= position) ++line;
    }
    switch (event->key()) {
      // Both directions clamp at the ends. Before any step (line -1), Down gives max(0, ...) = 0
      // and Up gives max(-2, 0) = 0, so both start at the first line.
      case Qt::Key_Down: FocusItem(std::min(line + 1, lines - 1), true); return;
      case Qt::Key_Up: FocusItem(std::max(line - 1, 0), true); return;
      case Qt::Key_Home:
        FocusItem(0, true);
        return;
      case Qt::Key_End: FocusItem(lines - 1, true); return;
      default: break;
    }
  }
  // Other keys, and any key with a modifier, keep the browser's own handling.
  QTextBrowser::keyPressEvent(event);
}

void HelpText::focusInEvent(QFocusEvent* event) {
  QTextBrowser::focusInEvent(event);
  // The reader hears the window's text from where it left off, or from the
  // top; after the focus event the widget itself sends once this returns.
  if (current_ < 0 && LineCount() > 0) current_ = 0;
  // The zero timer makes this Focus event reach the reader after the one Qt sends for the widget
  // itself; it is skipped if the focus has left in the meantime.
  QTimer::singleShot(0, this, [this] {
    if (hasFocus() && current_ >= 0) FocusItem(current_, false);
  });
}

bool HelpText::focusNextPrevChild(bool next) {
  const bool moved = QTextBrowser::focusNextPrevChild(next);
  // Tab stayed here only when it reached a link, which the browser selects.
  if (moved && hasFocus() && textCursor().hasSelection()) {
    const int start = textCursor().selectionStart();
    for (int index = LineCount(); index < static_cast<int>(items_.size()); ++index) {
      if (items_[static_cast<std::size_t>(index)].position == start) {
        FocusItem(index, false);
        break;
      }
    }
  }
  return moved;
}

void HelpText::FollowAnchor(const QUrl& link) {
  // Only anchors within the same document, such as "#top", are handled; links with a host or a
  // path are left to the browser.
  if (!link.hasFragment() || !link.host().isEmpty() || !link.path().isEmpty()) return;
  const QString name = link.fragment();
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (!it.fragment().charFormat().anchorNames().contains(name)) continue;
      const int lines = LineCount();
      // Focuses the first line that starts at or after the anchor's block; if the anchor lies
      // after the last line, no line is focused.
      for (int line = 0; line < lines; ++line) {
        if (items_[static_cast<std::size_t>(line)].position >= block.position()) {
          // The browser scrolls to the anchor itself.
          FocusItem(line, false);
          return;
        }
      }
      // The search stops at the first fragment naming the anchor, whether or not a line was
      // focused.
      return;
    }
  }
}

}  // namespace prism
